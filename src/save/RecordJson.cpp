// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/RecordJson.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "platform/JsonText.h"
#include "save/FormatError.h"
#include "save/MemoryBudget.h"

namespace {

using nrbf::ArrayObject;
using nrbf::ClassObject;
using nrbf::Value;

// Turns a record graph into indented JSON text by recursing from the root object. RenderValue
// picks the form for each value, the class, list, dictionary and array steps collect child texts
// in a Parts, and Array or Object joins them into one string for the parent. Lists and
// dictionaries of the expected stored shape become plain arrays and objects; others show their raw
// members. One budget is shared throughout, so texts waiting to be joined count together with the
// one being built, and _open marks the objects on the current path to catch cycles.
constexpr int MAX_DEPTH = 64;
// Short arrays of plain values stay on one line.
constexpr size_t LINE = 80;

// The bracket must follow the prefix directly, so "List`1[[System.Int32..." matches but a nested
// "List`1+Enumerator[[..." does not. The strict size test keeps the index in range.
bool StartsWith(const std::string& name, std::string_view prefix) {
    return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
           name[prefix.size()] == '[';
}

constexpr const char* TOO_MUCH = "record expands to more text than its size allows";

// The text of one element or field, kept until its parent is joined: what it
// holds is charged to the budget and given back once the parent is built.
class Parts {
  public:
    explicit Parts(MemoryBudget& budget) : _budget(budget) {}
    ~Parts() { _budget.Release(_charged); }
    // A copy would release the same charge a second time in its destructor.
    Parts(const Parts&) = delete;
    Parts& operator=(const Parts&) = delete;

    void Add(std::string text) { Add({}, std::move(text)); }
    void Add(std::string name, std::string text) {
        // Counts both string objects as well as their characters, so many tiny elements still cost
        // something. Spending comes first: if it throws, _charged holds only what was really
        // taken, and the destructor gives back exactly that.
        size_t cost = 2 * sizeof(std::string) + name.size() + text.size();
        _budget.Spend(cost, TOO_MUCH);
        _charged += cost;
        items.emplace_back(std::move(name), std::move(text));
    }

    std::vector<std::pair<std::string, std::string>> items;

  private:
    MemoryBudget& _budget;
    size_t _charged = 0;
};

class Renderer {
  public:
    Renderer(const nrbf::Graph& graph, MemoryBudget& budget)
        : _graph(graph), _open(graph.objects.size(), false), _budget(budget) {
        // _open holds one bit per object, hence the division: 1000 objects charge 125 + 64 = 189
        // bytes.
        _budget.Spend(graph.objects.size() / 8 + 64, TOO_MUCH);
    }

    // The answer stays charged: the caller holds it.
    std::string Root() {
        std::string text = RenderValue(Value::Ref(_graph.root), 0);
        _budget.Spend(text.size(), TOO_MUCH);
        return text;
    }

  private:
    std::string RenderValue(const Value& value, int depth) {
        switch (value.kind) {
            case Value::Kind::Null:
                return "null";
            case Value::Kind::Primitive:
                return Primitive(value);
            case Value::Kind::Reference:
                break;
        }
        // Only references reach this check. Depth 64 still renders and 65 throws, while a null or
        // primitive at depth 65 has already returned.
        if (depth > MAX_DEPTH) {
            throw FormatError("record nested too deeply to show");
        }
        if (_open[value.object]) {
            throw FormatError("object " + std::to_string(_graph.objects[value.object].id) +
                              " contains itself");
        }
        // The flag is set only while the object's own content renders. Siblings may therefore
        // share an object, which is written out once per reference; only a path leading back to an
        // open object throws. An exception leaves the flag set, but the Renderer ends with it.
        _open[value.object] = true;
        const nrbf::Object& object = _graph.objects[value.object];
        std::string text;
        if (const ClassObject* type = object.AsClass()) {
            text = RenderClass(*type, depth);
        } else if (const ArrayObject* array = object.AsArray()) {
            text = RenderArray(*array, 0, 0, depth);
        } else {
            text = RecordJson::Quote(object.AsString()->text);
        }
        _open[value.object] = false;
        return text;
    }

    static std::string Primitive(const Value& value) {
        switch (value.primitive) {
            case nrbf::PrimitiveType::Boolean:
                return value.integer != 0 ? "true" : "false";
            case nrbf::PrimitiveType::Single:
            case nrbf::PrimitiveType::Double: {
                // JSON has no notation for NaN or infinity.
                if (!std::isfinite(value.real)) {
                    return "null";
                }
                char number[32];
                // Seventeen significant digits let a double be read back exactly, at the price of
                // 0.1 showing as 0.10000000000000001. The longest result, such as
                // -1.7976931348623157e+308, has 24 characters and fits the buffer.
                std::snprintf(number, sizeof number, "%.17g", value.real);
                return number;
            }
            case nrbf::PrimitiveType::UInt64:
                // Without the cast, values with the top bit set would print as negative numbers.
                return std::to_string(static_cast<uint64_t>(value.integer));
            default:
                return std::to_string(value.integer);
        }
    }

    std::string RenderClass(const ClassObject& type, int depth) {
        if (StartsWith(type.Name(), "System.Collections.Generic.List`1")) {
            // An empty result means an unexpected shape, and the object falls through to the plain
            // member listing below.
            if (auto list = List(type, depth)) {
                return *list;
            }
        }
        if (StartsWith(type.Name(), "System.Collections.Generic.Dictionary`2")) {
            if (auto dictionary = Dictionary(type, depth)) {
                return *dictionary;
            }
        }
        Parts fields(_budget);
        for (size_t i = 0; i < type.MemberCount(); ++i) {
            fields.Add(type.MemberName(i), RenderValue(type.values[i], depth + 1));
        }
        return Object(fields, depth);
    }

    // The first _size items; none when the list is not of the usual shape.
    std::optional<std::string> List(const ClassObject& type, int depth) {
        const Value* items = type.Find("_items");
        const Value* size = type.Find("_size");
        if (items == nullptr || size == nullptr || !items->IsReference() ||
            !size->Is(nrbf::PrimitiveType::Int32)) {
            return std::nullopt;
        }
        const ArrayObject* array = _graph.objects[items->object].AsArray();
        if (array == nullptr || array->lengths.size() != 1 || size->integer < 0 ||
            static_cast<size_t>(size->integer) > array->elements.size()) {
            return std::nullopt;
        }
        // _items may be longer than the list: four slots with _size 3 show three elements, and the
        // spare one is left out.
        Parts elements(_budget);
        for (int64_t i = 0; i < size->integer; ++i) {
            elements.Add(RenderValue(array->elements[static_cast<size_t>(i)], depth + 1));
        }
        return Array(elements, depth);
    }

    std::optional<std::string> Dictionary(const ClassObject& type, int depth) {
        const Value* pairs = type.Find("KeyValuePairs");
        Parts fields(_budget);
        // A dictionary without stored pairs is an empty one, not a malformed one, and shows as {}.
        if (pairs == nullptr || pairs->IsNull()) {
            return Object(fields, depth);
        }
        if (!pairs->IsReference()) {
            return std::nullopt;
        }
        const ArrayObject* array = _graph.objects[pairs->object].AsArray();
        if (array == nullptr) {
            return std::nullopt;
        }
        for (const Value& element : array->elements) {
            const ClassObject* pair =
                element.IsReference() ? _graph.objects[element.object].AsClass() : nullptr;
            const Value* key = pair != nullptr ? pair->Find("key") : nullptr;
            const Value* value = pair != nullptr ? pair->Find("value") : nullptr;
            // One unusable pair drops the whole dictionary form, for instance a string key, which
            // is a reference and not a primitive. The fields rendered so far are discarded and
            // their charge is released with them.
            if (key == nullptr || value == nullptr || key->kind != Value::Kind::Primitive) {
                return std::nullopt;
            }
            fields.Add(Primitive(*key), RenderValue(*value, depth + 1));
        }
        return Object(fields, depth);
    }

    // The elements of dimension `dimension` starting at `offset`.
    std::string RenderArray(const ArrayObject& array, size_t dimension, size_t offset, int depth) {
        // Inner dimensions recurse here without passing through RenderValue, so each one needs its
        // own check against the depth limit.
        if (depth > MAX_DEPTH) {
            throw FormatError("record nested too deeply to show");
        }
        // The stride is the number of elements under one index of this dimension. With lengths 2
        // and 3 it is 3 for the first dimension, so row 1 starts at offset 3 and element (1, 2) is
        // read from 3 + 2 = 5.
        size_t stride = 1;
        for (size_t d = dimension + 1; d < array.lengths.size(); ++d) {
            stride *= static_cast<size_t>(array.lengths[d]);
        }
        Parts elements(_budget);
        auto length = static_cast<size_t>(array.lengths[dimension]);
        for (size_t i = 0; i < length; ++i) {
            if (dimension + 1 < array.lengths.size()) {
                elements.Add(RenderArray(array, dimension + 1, offset + i * stride, depth + 1));
            } else {
                elements.Add(RenderValue(array.elements[offset + i], depth + 1));
            }
        }
        return Array(elements, depth);
    }

    static std::string Indent(int depth) {
        return std::string(2 * static_cast<size_t>(depth), ' ');
    }

    // The joined text must fit besides its parts while it is built; once
    // the parts are gone, it is charged as a part of its own parent.
    std::string Array(const Parts& parts, int depth) {
        const auto& elements = parts.items;
        size_t total = 0;
        bool flat = true;
        for (const auto& element : elements) {
            // The 2 is for the separator. 26 one-digit numbers make 78 and stay on one line; 27
            // make 81 and get a line each. A child that already spans lines forces the long form
            // whatever its size.
            total += element.second.size() + 2;
            flat = flat && element.second.find('\n') == std::string::npos;
        }
        std::string text = "[";
        if (flat && total <= LINE) {
            Reserve(text, total + 2);
            for (size_t i = 0; i < elements.size(); ++i) {
                text += (i == 0 ? "" : ", ") + elements[i].second;
            }
            return text + "]";
        }
        // An upper bound: each element adds its indent, and the rest covers the brackets, the last
        // line break and the closing indent.
        Reserve(text, total + elements.size() * 2 * (static_cast<size_t>(depth) + 1) +
                          2 * static_cast<size_t>(depth) + 4);
        for (size_t i = 0; i < elements.size(); ++i) {
            text += (i == 0 ? "\n" : ",\n") + Indent(depth + 1) + elements[i].second;
        }
        return text + "\n" + Indent(depth) + "]";
    }

    std::string Object(const Parts& parts, int depth) {
        const auto& fields = parts.items;
        if (fields.empty()) {
            return "{}";
        }
        size_t total = 0;
        // The final 6 covers two quotes, the colon and space, and the comma and line break.
        for (const auto& field : fields) {
            // A name may grow six times over when every byte is escaped.
            total += 6 * field.first.size() + field.second.size() +
                     2 * (static_cast<size_t>(depth) + 1) + 6;
        }
        std::string text = "{";
        Reserve(text, total + 2 * static_cast<size_t>(depth) + 4);
        for (size_t i = 0; i < fields.size(); ++i) {
            text += (i == 0 ? "\n" : ",\n") + Indent(depth + 1) +
                    RecordJson::Quote(fields[i].first) + ": " + fields[i].second;
        }
        return text + "\n" + Indent(depth) + "}";
    }

    // Spending before allocating makes an oversized text throw before its memory is taken. The
    // charge is returned at once because the parent's Parts, or Root, charges the finished text.
    void Reserve(std::string& text, size_t bytes) {
        _budget.Spend(bytes, TOO_MUCH);
        text.reserve(bytes);
        _budget.Release(bytes);
    }

    const nrbf::Graph& _graph;
    std::vector<bool> _open;
    MemoryBudget& _budget;
};

}  // namespace

std::string RecordJson::Render(const nrbf::Graph& graph, size_t inputSize) {
    MemoryBudget budget = MemoryBudget::ForInput(inputSize);
    return Render(graph, budget);
}

std::string RecordJson::Render(const nrbf::Graph& graph, MemoryBudget& budget) {
    // A fresh Renderer per call starts with no object marked open.
    return Renderer(graph, budget).Root();
}

std::string RecordJson::Quote(std::string_view text) {
    return platform::JsonText::Quote(text);
}
