/*
 * Parses JSON text into a document and hands out values that point into it. A value is a pointer
 * to one node plus a share in the document that owns the node, so a lookup copies no JSON and a
 * value may outlive the call that loaded it. Named assets are parsed on first use and kept by name
 * in the runtime. Reads check kind and range before they convert, and a mismatch goes to Fail,
 * which searches the document for the node to name its path.
 */
#include "engine/core/Data.h"

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Errors.h"

namespace Engine {
namespace {

struct LoadedDocuments {
    std::map<std::string, Data, std::less<>> byName;
};

/// Paths are worked out only for errors, so that reading costs nothing for them.
std::optional<std::string> PathTo(const nlohmann::ordered_json& from, const nlohmann::ordered_json* target) {
    // Compares addresses, not contents, so two equal values in different places keep their own
    // paths.
    if (&from == target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& member : from.items()) {
        const auto rest = PathTo(member.value(), target);
        // The path is put together on the way back up: for the 7 in {"a":[5,7]}, "[1]" comes back
        // first and becomes ".a[1]". Fail then drops the leading dot.
        if (rest) return (from.is_array() ? "[" + member.key() + "]" : "." + member.key()) + *rest;
    }
    return std::nullopt;
}

} // namespace

// Values hold plain pointers into `root`, so it must neither move nor change once the first one is
// handed out.
struct Data::Document {
    std::string origin;
    Json root;
};

Data Data::Load(std::string_view name) {
    auto& byName = Runtime::Get<LoadedDocuments>().byName;
    if (const auto found = byName.find(name); found != byName.end()) return found->second;
    // Parse runs before anything is inserted, so a document that raises leaves no entry and the
    // next Load reads it again.
    return byName.emplace(name, Parse(Assets::Read(name), std::string(name))).first->second;
}

Data Data::Parse(std::string_view text, std::string origin) {
    // Copying and searching a document recurse, so its depth must be bounded.
    constexpr int kDeepest = 64;
    // Runs while the text is being parsed, so deep nesting stops the parse early. Raise throws an
    // Error, which is not a Json::exception and so passes the catch below unchanged.
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepest) Raise("{}: nested too deeply", origin);
        return true;
    };
    try {
        const auto document = std::make_shared<Document>();
        document->root = Json::parse(text, limitDepth);
        document->origin = origin;
        return {document, document->root};
    } catch (const Json::exception& error) {
        Raise("{}: {}", origin, error.what());
    }
}

void Data::Fail(std::string_view problem) const {
    // The root has an empty path, and the message then names only the origin.
    std::string path = PathTo(_document->root, _value).value_or("");
    if (path.starts_with('.')) path.erase(0, 1);
    Raise("{}: {}{}{}", _document->origin, path, path.empty() ? "" : ": ", problem);
}

bool Data::Has(std::string_view key) const {
    if (!IsRecord()) Fail("expected a record");
    // A key whose value is null counts as present, so Get does not use its fallback for it.
    return _value->contains(key);
}

Data Data::operator[](std::string_view key) const {
    if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
    return {_document, *_value->find(key)};
}

Data Data::operator[](size_t index) const {
    // Index 3 in a list of three gives "expected at least 4 items".
    if (index >= Size()) Fail(fmt::format("expected at least {} items", index + 1));
    return {_document, (*_value)[index]};
}

size_t Data::Size() const {
    if (!IsList()) Fail("expected a list");
    return _value->size();
}

std::vector<Data> Data::Items() const {
    std::vector<Data> items;
    items.reserve(Size());
    for (const Json& item : *_value) items.push_back({_document, item});
    return items;
}

std::vector<std::pair<std::string, Data>> Data::Members() const {
    if (!IsRecord()) Fail("expected a record");
    std::vector<std::pair<std::string, Data>> members;
    for (const auto& member : _value->items()) members.emplace_back(member.key(), Data(_document, member.value()));
    return members;
}

bool Data::IsText() const {
    return _value->is_string();
}

bool Data::IsNumber() const {
    return _value->is_number();
}

bool Data::IsList() const {
    return _value->is_array();
}

bool Data::IsRecord() const {
    return _value->is_object();
}

void Data::ReadInto(bool& value) const {
    if (!_value->is_boolean()) Fail("expected true or false");
    value = _value->get<bool>();
}

void Data::ReadInto(int& value) const {
    // The wider read has already refused texts and fractions, so only the range is left to check:
    // 3000000000 passes there and fails here.
    const auto wide = As<int64_t>();
    if (!std::in_range<int>(wide)) Fail("the number is too large");
    value = int(wide);
}

void Data::ReadInto(int64_t& value) const {
    // Goes by how the number is written: 3.0 is stored as floating point and is refused.
    if (!_value->is_number_integer()) Fail("expected a whole number");
    // The parser stores non-negative integers as unsigned, and one above the int64_t maximum would
    // turn negative in the conversion below.
    if (_value->is_number_unsigned() && !std::in_range<int64_t>(_value->get<uint64_t>()))
        Fail("the number is too large");
    value = _value->get<int64_t>();
}

void Data::ReadInto(float& value) const {
    const auto wide = As<double>();
    // Converting a double beyond float's range is undefined, so 1e39 must be stopped before the
    // cast.
    if (std::abs(wide) > std::numeric_limits<float>::max()) Fail("the number is too large");
    value = float(wide);
}

void Data::ReadInto(double& value) const {
    if (!IsNumber()) Fail("expected a number");
    value = _value->get<double>();
}

void Data::ReadInto(std::string& value) const {
    if (!IsText()) Fail("expected a text");
    value = _value->get<std::string>();
}

void Data::ReadFloats(float* values, size_t count) const {
    // Testing IsList first keeps Size from raising its own message, so a wrong kind and a wrong
    // length read the same.
    if (!IsList() || Size() != count) Fail(fmt::format("expected {} numbers", count));
    // Indexing through operator[] lets an error name the element, such as "[1]", and not just the
    // list.
    for (size_t i = 0; i < count; ++i) values[i] = (*this)[i].As<float>();
}

void Data::ReadInto(Vec2& value) const {
    ReadFloats(&value[0], 2);
}

void Data::ReadInto(Vec3& value) const {
    ReadFloats(&value[0], 3);
}

void Data::ReadInto(Vec4& value) const {
    ReadFloats(&value[0], 4);
}

void Data::ReadInto(Color& value) const {
    const auto color = Color::Parse(As<std::string>());
    if (!color) Fail("expected a colour like \"#FFC933\"");
    value = *color;
}

} // namespace Engine
