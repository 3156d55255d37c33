/*
 * Helpers that return a changed copy of a vector and leave their argument alone.
 */
#pragma once

#include "game/Quillmont.h"

namespace Quillmont {

inline Vec3 ReplaceY(const Vec3& v, float y) {
    return {v.x, y, v.z};
}
inline Vec3 RemoveY(const Vec3& v) {
    return ReplaceY(v, 0);
}
inline Vec3 JustX(const Vec3& v) {
    return {v.x, 0, 0};
}

} // namespace Quillmont
