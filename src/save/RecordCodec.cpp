// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/RecordCodec.h"

#include <bit>

#include "save/NrbfReader.h"
#include "save/NrbfWriter.h"

namespace record {

using nrbf::ArrayObject;
using nrbf::ClassObject;
using nrbf::MemberType;
using nrbf::PrimitiveType;
using nrbf::Value;

namespace {

// Converts between C++ values and the graph form of .NET lists, arrays and dictionaries with Int32
// keys. On writing, a codec adds its objects to the graph of the WriteContext, inner objects
// first, and returns a reference for its caller to place in a member. On reading, a codec resolves
// such a reference through Class or Array of the ReadContext, checks what it finds and charges the
// budget before it fills its result. WriteGraph and ReadGraph turn a whole graph into bytes and
// back.
constexpr std::string_view LIST = "System.Collections.Generic.List`1";
constexpr std::string_view DICTIONARY = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view PAIR = "System.Collections.Generic.KeyValuePair`2";
constexpr std::string_view COMPARER = "System.Collections.Generic.GenericEqualityComparer`1";

// Generic system classes match by their generic name alone: another
// runtime names other assemblies in the arguments, and the members are
// checked one by one anyway.
bool IsGeneric(const ClassObject& object, std::string_view name) {
    const std::string& own = object.Name();
    // The bracket must follow at once, so a longer name that merely starts the same fails, and so
    // does a bare name without arguments.
    return own.size() > name.size() && own.compare(0, name.size(), name) == 0 &&
           own[name.size()] == '[';
}

std::string Int32Argument() {
    return std::string("[System.Int32, ") + MSCORLIB + "]";
}

// The capacity of a .NET list after adding `count` items one by one.
size_t ListCapacity(size_t count) {
    // One to four items give 4, five give 8, nine give 16.
    return count == 0 ? 0 : std::max<size_t>(4, std::bit_ceil(count));
}

std::vector<int32_t> ReadInt32Array(const ArrayObject& array) {
    std::vector<int32_t> values;
    values.reserve(array.elements.size());
    for (const Value& element : array.elements) {
        values.push_back(ReadInt32(element, "Int32 element"));
    }
    return values;
}

}  // namespace

uint32_t WriteContext::EmptyInt32Array() {
    // Made on first use and then shared: the empty lists written through one context refer to the
    // same array object, which takes a single id in the stream.
    if (!_emptyArray) {
        _emptyArray = graph.Add(ArrayObject{{0}, MemberType::Of(PrimitiveType::Int32), {}});
    }
    return *_emptyArray;
}

ReadContext::ReadContext(const nrbf::Graph& g, MemoryBudget& budget)
    : graph(g), _budget(budget), _open(g.objects.size(), false) {
    // One bit per object for the _open flags plus a fixed 64 bytes: a graph of 800 objects spends
    // 164.
    _budget.Spend(g.objects.size() / 8 + 64, "record expands to more values than its size allows");
}

const ClassObject& ReadContext::Class(const Value& value, std::string_view what) {
    // Null fails here as well, so codecs that accept null test for it before they call. The index
    // is then used directly: the graph must hold only references to its own objects.
    if (!value.IsReference()) {
        throw FormatError("expected " + std::string(what) + ", found " + Describe(value));
    }
    const ClassObject* object = graph.objects[value.object].AsClass();
    if (object == nullptr) {
        throw FormatError("expected " + std::string(what) + ", found " +
                          graph.objects[value.object].Describe());
    }
    return *object;
}

const ArrayObject& ReadContext::Array(const Value& value, std::string_view what) {
    if (!value.IsReference()) {
        throw FormatError("expected " + std::string(what) + ", found " + Describe(value));
    }
    const ArrayObject* array = graph.objects[value.object].AsArray();
    if (array == nullptr) {
        throw FormatError("expected " + std::string(what) + ", found " +
                          graph.objects[value.object].Describe());
    }
    return *array;
}

void ReadContext::SpendBytes(size_t bytes) {
    _budget.Spend(bytes, "record expands to more values than its size allows");
}

ReadContext::Visit::Visit(ReadContext& context, const Value& value)
    : _context(context), _object(value.object) {
    // An object still open is being read further up the call chain, so meeting it again is a
    // cycle. Throwing here runs no destructor for this Visit, which leaves the outer one's mark in
    // place.
    if (_context._open[_object]) {
        throw FormatError("object " + std::to_string(_context.graph.objects[_object].id) +
                          " contains itself");
    }
    _context._open[_object] = true;
}

ReadContext::Visit::~Visit() {
    // Runs on exceptions too. With the mark gone, an object shared by two members can be read once
    // for each of them.
    _context._open[_object] = false;
}

std::string Describe(const Value& value) {
    switch (value.kind) {
        case Value::Kind::Null:
            return "null";
        case Value::Kind::Reference:
            return "an object";
        case Value::Kind::Primitive:
            break;
    }
    return "a primitive of type " + std::to_string(static_cast<int>(value.primitive));
}

int32_t ReadInt32(const Value& value, std::string_view what) {
    // Other integer types are not converted: an Int16 or Int64 is refused even if its number would
    // fit.
    if (!value.Is(PrimitiveType::Int32)) {
        throw FormatError("expected " + std::string(what) + ", found " + Describe(value));
    }
    return static_cast<int32_t>(value.integer);
}

void Codec<bool>::Read(const Value& value, bool& out, ReadContext&) {
    if (!value.Is(PrimitiveType::Boolean)) {
        throw FormatError("expected Boolean, found " + Describe(value));
    }
    out = value.integer != 0;
}

std::string GenericName(std::string_view name,
                        std::initializer_list<std::pair<std::string, std::string>> arguments) {
    // Each argument gets its own brackets inside the outer pair: A from X and B from Y give
    // name[[A, X],[B, Y]].
    std::string text(name);
    text += '[';
    bool first = true;
    for (const auto& [type, assembly] : arguments) {
        if (!first) {
            text += ',';
        }
        first = false;
        text += '[';
        text += type;
        text += ", ";
        text += assembly;
        text += ']';
    }
    return text + ']';
}

std::string Codec<std::vector<int32_t>>::TypeName() {
    return std::string(LIST) + '[' + Int32Argument() + ']';
}

Value Codec<std::vector<int32_t>>::Write(const std::vector<int32_t>& list, WriteContext& context) {
    Value items;
    if (list.empty()) {
        items = Value::Ref(context.EmptyInt32Array());
    } else {
        // Filled up with zeros to the capacity a grown .NET list would have: five items give an
        // array of 8 with three zeros, while _size stays 5.
        ArrayObject array{{static_cast<int32_t>(ListCapacity(list.size()))},
                          MemberType::Of(PrimitiveType::Int32),
                          {}};
        for (size_t i = 0; i < ListCapacity(list.size()); ++i) {
            array.elements.push_back(Value::Int32(i < list.size() ? list[i] : 0));
        }
        items = Value::Ref(context.graph.Add(std::move(array)));
    }
    // Also used for _version, which a .NET list raises by one with each item added.
    auto size = static_cast<int32_t>(list.size());
    ClassObject object(TypeName(), true, false,
                       {{"_items", MemberType::ArrayOf(PrimitiveType::Int32), items},
                        {"_size", MemberType::Of(PrimitiveType::Int32), Value::Int32(size)},
                        {"_version", MemberType::Of(PrimitiveType::Int32), Value::Int32(size)}});
    return Value::Ref(context.graph.Add(std::move(object)));
}

void Codec<std::vector<int32_t>>::Read(const Value& value, std::vector<int32_t>& out,
                                       ReadContext& context) {
    // Cleared first, so a null list reads as empty and leaves nothing of the old content.
    out.clear();
    if (value.IsNull()) {
        return;
    }
    const ClassObject& object = context.Class(value, "a list");
    if (!IsGeneric(object, LIST)) {
        throw FormatError("expected a list, found " + object.Name());
    }
    ReadContext::Visit visit(context, value);
    const Value* items = object.Find("_items");
    const Value* size = object.Find("_size");
    if (items == nullptr || size == nullptr) {
        throw FormatError("list without _items or _size");
    }
    int32_t count = ReadInt32(*size, "list _size");
    if (items->IsNull()) {
        if (count != 0) {
            throw FormatError("list of size " + std::to_string(count) + " without items");
        }
        return;
    }
    const ArrayObject& array = context.Array(*items, "list _items");
    // The array may be longer than _size, as it is after Write pads it; a longer _size or a
    // negative one is refused before any item is read.
    if (array.lengths.size() != 1 || count < 0 ||
        static_cast<size_t>(count) > array.elements.size()) {
        throw FormatError("list _size " + std::to_string(count) + " does not fit its items");
    }
    // Charged for count, not for the capacity; spare items past count are neither kept nor
    // checked.
    context.Spend<int32_t>(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        out.push_back(ReadInt32(array.elements[static_cast<size_t>(i)], "Int32 list item"));
    }
}

Value Codec<std::vector<int32_t>, AsArray>::Write(const std::vector<int32_t>& array,
                                                  WriteContext& context) {
    // Exactly as long as the data, with no spare capacity. An empty array gets an object of its
    // own here and does not use the shared one.
    ArrayObject object{
        {static_cast<int32_t>(array.size())}, MemberType::Of(PrimitiveType::Int32), {}};
    for (int32_t v : array) {
        object.elements.push_back(Value::Int32(v));
    }
    return Value::Ref(context.graph.Add(std::move(object)));
}

void Codec<std::vector<int32_t>, AsArray>::Read(const Value& value, std::vector<int32_t>& out,
                                                ReadContext& context) {
    out.clear();
    if (value.IsNull()) {
        return;
    }
    // Takes no Visit: the elements must be Int32 values, so nothing leads back to the array.
    const ArrayObject& array = context.Array(value, "an Int32 array");
    if (array.lengths.size() != 1) {
        throw FormatError("expected a one-dimensional array, found rank " +
                          std::to_string(array.lengths.size()));
    }
    context.Spend<int32_t>(array.elements.size());
    out = ReadInt32Array(array);
}

std::string DictionaryForm::Name(const std::string& valueType, const std::string& valueAssembly) {
    return GenericName(DICTIONARY, {{"System.Int32", MSCORLIB}, {valueType, valueAssembly}});
}

std::string DictionaryForm::PairName(const std::string& valueType,
                                     const std::string& valueAssembly) {
    return GenericName(PAIR, {{"System.Int32", MSCORLIB}, {valueType, valueAssembly}});
}

int32_t DictionaryForm::HashSize(size_t count) {
    // .NET's prime table, as far as a dictionary of modes can grow; beyond
    // it the size only has to be a plausible prime.
    static constexpr int32_t PRIMES[] = {3,   7,   11,  17,  23,  29,  37,  47,
                                         59,  71,  89,  107, 131, 163, 197, 239,
                                         293, 353, 431, 521, 631, 761, 919, 1103};
    auto prime = [](size_t atLeast) {
        for (int32_t p : PRIMES) {
            if (static_cast<size_t>(p) >= atLeast) {
                return p;
            }
        }
        // Requests beyond the table get its last prime, 1103.
        return PRIMES[std::size(PRIMES) - 1];
    };
    if (count == 0) {
        return 0;
    }
    // Starts at the smallest prime and grows to the prime at least twice the
    // count whenever it is full.
    size_t size = static_cast<size_t>(prime(0));
    // The test comes before each addition, so a full table grows only when one more entry arrives:
    // 3 entries keep size 3, 4 give 7 and 8 give 17.
    for (size_t added = 0; added < count; ++added) {
        if (added == size) {
            size = static_cast<size_t>(prime(2 * added));
        }
    }
    return static_cast<int32_t>(size);
}

Value DictionaryForm::Write(const std::string& valueType, const std::string& valueAssembly,
                            const std::vector<std::pair<int32_t, Value>>& entries,
                            const MemberType& valueMember, WriteContext& context) {
    auto count = static_cast<int32_t>(entries.size());
    std::string comparerName = GenericName(COMPARER, {{"System.Int32", MSCORLIB}});
    uint32_t comparer = context.graph.Add(ClassObject(comparerName, true, false, {}));
    std::vector<nrbf::Member> members = {
        {"Version", MemberType::Of(PrimitiveType::Int32), Value::Int32(count)},
        {"Comparer", MemberType::System(comparerName), Value::Ref(comparer)},
        {"HashSize", MemberType::Of(PrimitiveType::Int32), Value::Int32(HashSize(entries.size()))}};
    // A dictionary that never held an entry has no pairs member at all.
    if (!entries.empty()) {
        std::string pairName = PairName(valueType, valueAssembly);
        ArrayObject pairs{{count}, MemberType::System(pairName), {}};
        // Keys must be distinct: entries are stored as given, in order, and Read refuses a
        // repeated key.
        for (const auto& [key, value] : entries) {
            // A KeyValuePair is a value type in .NET, hence the second true where list and
            // dictionary pass false. The graph still holds each pair as an object of its own,
            // reached by reference.
            ClassObject pair(pairName, true, true,
                             {{"key", MemberType::Of(PrimitiveType::Int32), Value::Int32(key)},
                              {"value", valueMember, value}});
            pairs.elements.push_back(Value::Ref(context.graph.Add(std::move(pair))));
        }
        members.push_back({"KeyValuePairs", MemberType::System(pairName + "[]"),
                           Value::Ref(context.graph.Add(std::move(pairs)))});
    }
    return Value::Ref(
        context.graph.Add(ClassObject(Name(valueType, valueAssembly), true, false, members)));
}

std::vector<std::pair<int32_t, Value>> DictionaryForm::Read(const Value& value,
                                                            ReadContext& context) {
    // Returns the values unread, in stored order; the caller turns each one into its own type.
    std::vector<std::pair<int32_t, Value>> entries;
    if (value.IsNull()) {
        return entries;
    }
    const ClassObject& object = context.Class(value, "a dictionary");
    if (!IsGeneric(object, DICTIONARY)) {
        throw FormatError("expected a dictionary, found " + object.Name());
    }
    const Value* pairs = object.Find("KeyValuePairs");
    // Matches Write, which leaves the member out for an empty dictionary. The stored Version,
    // Comparer and HashSize are not looked at.
    if (pairs == nullptr || pairs->IsNull()) {
        return entries;
    }
    ReadContext::Visit visit(context, value);
    const ArrayObject& array = context.Array(*pairs, "dictionary KeyValuePairs");
    if (array.lengths.size() != 1) {
        throw FormatError("dictionary KeyValuePairs is not a one-dimensional array");
    }
    // The entries and the map of keys seen.
    context.SpendBytes(array.elements.size() * (sizeof(std::pair<int32_t, Value>) + 48));
    std::map<int32_t, bool> seen;
    for (const Value& element : array.elements) {
        const ClassObject& pair = context.Class(element, "a key-value pair");
        if (!IsGeneric(pair, PAIR)) {
            throw FormatError("expected a key-value pair, found " + pair.Name());
        }
        const Value* key = pair.Find("key");
        const Value* stored = pair.Find("value");
        if (key == nullptr || stored == nullptr) {
            throw FormatError("key-value pair without key or value");
        }
        int32_t k = ReadInt32(*key, "Int32 dictionary key");
        // The second field is false when the key is already there, so another entry with key 5
        // throws instead of replacing the first.
        if (!seen.emplace(k, true).second) {
            throw FormatError("duplicate dictionary key " + std::to_string(k));
        }
        entries.emplace_back(k, *stored);
    }
    return entries;
}

std::vector<uint8_t> RecordCodec::WriteGraph(const nrbf::Graph& graph) {
    // LIBRARY is the one name written; streams with other library names can still be read, as
    // NrbfReader ignores them.
    return nrbf::NrbfWriter::Write(graph, LIBRARY);
}

nrbf::Graph RecordCodec::ReadGraph(std::span<const uint8_t> bytes, MemoryBudget& budget) {
    // The caller's budget is charged for the graph and can be passed on to a ReadContext, so bytes
    // and decoded values share one limit.
    return nrbf::NrbfReader::Read(bytes, budget);
}

}  // namespace record
