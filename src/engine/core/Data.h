#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace Engine {

/// A value inside a JSON document that knows its file and key, and names both when it is not what was asked for.
class Data {
public:
    /// An asset ("layouts/office1.json"), parsed once per run.
    static Data Load(std::string_view name);
    /// `origin` is what errors call the text.
    static Data Parse(std::string_view text, std::string origin);

    bool Has(std::string_view key) const;
    Data operator[](std::string_view key) const;
    Data operator[](size_t index) const;
    size_t Size() const;
    std::vector<Data> Items() const;
    /// In the order written.
    std::vector<std::pair<std::string, Data>> Members() const;

    bool IsText() const;
    bool IsNumber() const;
    bool IsList() const;
    bool IsRecord() const;

    /// Reads a bool, number, text, vector, colour, a `std::vector` of these, or any type made from a `Data`.
    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, Data>) {
            return *this;
        } else if constexpr (requires(T value) { ReadInto(value); }) {
            T value{};
            ReadInto(value);
            return value;
        } else {
            return T(*this);
        }
    }
    template <class T>
    T Get(std::string_view key) const {
        return (*this)[key].As<T>();
    }
    /// For keys that may be left out.
    template <class T>
    T Get(std::string_view key, T otherwise) const {
        return Has(key) ? Get<T>(key) : std::move(otherwise);
    }
    /// Reads a text that must be one of `choices`.
    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        const auto text = As<std::string>();
        for (const auto& [name, value] : choices) {
            if (name == text) return value;
        }
        Fail("\"" + text + "\" is not one of the choices");
    }

    /// Raises an error that names this value's file and key.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;
    using Json = nlohmann::ordered_json;

    Data(std::shared_ptr<const Document> document, const Json& value)
        : _document(std::move(document)), _value(&value) {}

    void ReadInto(bool& value) const;
    void ReadInto(int& value) const;
    void ReadInto(int64_t& value) const;
    void ReadInto(float& value) const;
    void ReadInto(double& value) const;
    void ReadInto(std::string& value) const;
    void ReadInto(Vec2& value) const;
    void ReadInto(Vec3& value) const;
    void ReadInto(Vec4& value) const;
    void ReadInto(Color& value) const;
    template <class T>
    void ReadInto(std::vector<T>& values) const {
        for (const Data& item : Items()) values.push_back(item.As<T>());
    }
    void ReadFloats(float* values, size_t count) const;

    std::shared_ptr<const Document> _document;
    const Json* _value;
};

/// The asset `<folder>/<key>.json` as a `T` made from its `Data`. It is shared, may be changed, and lasts the run.
template <class T>
T& DataAsset(std::string_view key, const char* folder = "data") {
    struct Loaded {
        std::map<std::string, T, std::less<>> byKey;
    };
    auto& byKey = Runtime::Get<Loaded>().byKey;
    if (const auto found = byKey.find(key); found != byKey.end()) return found->second;
    return byKey.try_emplace(std::string(key), Data::Load(folder + ("/" + std::string(key)) + ".json")).first->second;
}

} // namespace Engine
