#include "save/RecordJson.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "save/FormatError.h"

namespace {

using nrbf::ArrayObject;
using nrbf::ClassObject;
using nrbf::Value;

constexpr int MAX_DEPTH = 64;
// Short arrays of plain values stay on one line.
constexpr size_t LINE = 80;

bool StartsWith(const std::string& name, std::string_view prefix) {
    return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
           name[prefix.size()] == '[';
}

std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

class Renderer {
  public:
    Renderer(const nrbf::Graph& graph, size_t inputSize)
        : _graph(graph), _open(graph.objects.size(), false), _budget(inputSize * 64 + (1 << 20)) {}

    std::string Root() { return RenderValue(Value::Ref(_graph.root), 0); }

  private:
    std::string Charge(std::string text) {
        if (text.size() > _budget) {
            throw FormatError("record expands to more text than its size allows");
        }
        _budget -= text.size();
        return text;
    }

    std::string RenderValue(const Value& value, int depth) {
        switch (value.kind) {
            case Value::Kind::Null:
                return "null";
            case Value::Kind::Primitive:
                return Primitive(value);
            case Value::Kind::Reference:
                break;
        }
        if (depth > MAX_DEPTH) {
            throw FormatError("record nested too deeply to show");
        }
        if (_open[value.object]) {
            throw FormatError("object " + std::to_string(_graph.objects[value.object].id) +
                              " contains itself");
        }
        _open[value.object] = true;
        const nrbf::Object& object = _graph.objects[value.object];
        std::string text;
        if (const ClassObject* type = object.AsClass()) {
            text = RenderClass(*type, depth);
        } else {
            const ArrayObject& array = *object.AsArray();
            text = RenderArray(array, 0, 0, depth);
        }
        _open[value.object] = false;
        return Charge(std::move(text));
    }

    static std::string Primitive(const Value& value) {
        switch (value.primitive) {
            case nrbf::PrimitiveType::Boolean:
                return value.integer != 0 ? "true" : "false";
            case nrbf::PrimitiveType::Single:
            case nrbf::PrimitiveType::Double: {
                if (!std::isfinite(value.real)) {
                    return "null";
                }
                char number[32];
                std::snprintf(number, sizeof number, "%.17g", value.real);
                return number;
            }
            case nrbf::PrimitiveType::UInt64:
                return std::to_string(static_cast<uint64_t>(value.integer));
            default:
                return std::to_string(value.integer);
        }
    }

    std::string RenderClass(const ClassObject& type, int depth) {
        if (StartsWith(type.name, "System.Collections.Generic.List`1")) {
            if (auto list = List(type, depth)) {
                return *list;
            }
        }
        if (StartsWith(type.name, "System.Collections.Generic.Dictionary`2")) {
            if (auto dictionary = Dictionary(type, depth)) {
                return *dictionary;
            }
        }
        std::vector<std::pair<std::string, std::string>> fields;
        for (const nrbf::Member& member : type.members) {
            fields.emplace_back(member.name, RenderValue(member.value, depth + 1));
        }
        return Object(fields, depth);
    }

    // The first _size items; none when the list is not of the usual shape.
    std::optional<std::string> List(const ClassObject& type, int depth) {
        const nrbf::Member* items = type.Find("_items");
        const nrbf::Member* size = type.Find("_size");
        if (items == nullptr || size == nullptr || !items->value.IsReference() ||
            !size->value.Is(nrbf::PrimitiveType::Int32)) {
            return std::nullopt;
        }
        const ArrayObject* array = _graph.objects[items->value.object].AsArray();
        if (array == nullptr || array->lengths.size() != 1 || size->value.integer < 0 ||
            static_cast<size_t>(size->value.integer) > array->elements.size()) {
            return std::nullopt;
        }
        std::vector<std::string> elements;
        for (int64_t i = 0; i < size->value.integer; ++i) {
            elements.push_back(RenderValue(array->elements[static_cast<size_t>(i)], depth + 1));
        }
        return Array(elements, depth);
    }

    std::optional<std::string> Dictionary(const ClassObject& type, int depth) {
        const nrbf::Member* pairs = type.Find("KeyValuePairs");
        std::vector<std::pair<std::string, std::string>> fields;
        if (pairs == nullptr || pairs->value.IsNull()) {
            return Object(fields, depth);
        }
        if (!pairs->value.IsReference()) {
            return std::nullopt;
        }
        const ArrayObject* array = _graph.objects[pairs->value.object].AsArray();
        if (array == nullptr) {
            return std::nullopt;
        }
        for (const Value& element : array->elements) {
            const ClassObject* pair =
                element.IsReference() ? _graph.objects[element.object].AsClass() : nullptr;
            const nrbf::Member* key = pair != nullptr ? pair->Find("key") : nullptr;
            const nrbf::Member* value = pair != nullptr ? pair->Find("value") : nullptr;
            if (key == nullptr || value == nullptr || key->value.kind != Value::Kind::Primitive) {
                return std::nullopt;
            }
            fields.emplace_back(Primitive(key->value), RenderValue(value->value, depth + 1));
        }
        return Object(fields, depth);
    }

    // The elements of dimension `dimension` starting at `offset`.
    std::string RenderArray(const ArrayObject& array, size_t dimension, size_t offset, int depth) {
        if (depth > MAX_DEPTH) {
            throw FormatError("record nested too deeply to show");
        }
        size_t stride = 1;
        for (size_t d = dimension + 1; d < array.lengths.size(); ++d) {
            stride *= static_cast<size_t>(array.lengths[d]);
        }
        std::vector<std::string> elements;
        auto length = static_cast<size_t>(array.lengths[dimension]);
        for (size_t i = 0; i < length; ++i) {
            if (dimension + 1 < array.lengths.size()) {
                elements.push_back(
                    Charge(RenderArray(array, dimension + 1, offset + i * stride, depth + 1)));
            } else {
                elements.push_back(RenderValue(array.elements[offset + i], depth + 1));
            }
        }
        return Array(elements, depth);
    }

    static std::string Indent(int depth) {
        return std::string(2 * static_cast<size_t>(depth), ' ');
    }

    static std::string Array(const std::vector<std::string>& elements, int depth) {
        size_t total = 0;
        bool flat = true;
        for (const std::string& element : elements) {
            total += element.size() + 2;
            flat = flat && element.find('\n') == std::string::npos;
        }
        std::string text = "[";
        if (flat && total <= LINE) {
            for (size_t i = 0; i < elements.size(); ++i) {
                text += (i == 0 ? "" : ", ") + elements[i];
            }
            return text + "]";
        }
        for (size_t i = 0; i < elements.size(); ++i) {
            text += (i == 0 ? "\n" : ",\n") + Indent(depth + 1) + elements[i];
        }
        return text + "\n" + Indent(depth) + "]";
    }

    static std::string Object(const std::vector<std::pair<std::string, std::string>>& fields,
                              int depth) {
        if (fields.empty()) {
            return "{}";
        }
        std::string text = "{";
        for (size_t i = 0; i < fields.size(); ++i) {
            text += (i == 0 ? "\n" : ",\n") + Indent(depth + 1) + Quote(fields[i].first) + ": " +
                    fields[i].second;
        }
        return text + "\n" + Indent(depth) + "}";
    }

    const nrbf::Graph& _graph;
    std::vector<bool> _open;
    size_t _budget;
};

}  // namespace

std::string RecordJson::Render(const nrbf::Graph& graph, size_t inputSize) {
    return Renderer(graph, inputSize).Root();
}
