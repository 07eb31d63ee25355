// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "puzzle/Grid.h"
#include "save/FormatError.h"
#include "save/MemoryBudget.h"
#include "save/NrbfGraph.h"

// Typed model records to and from MS-NRBF bytes, the stored form of the
// "board", "highscore" and "topping" records. The bytes are what .NET's
// BinaryFormatter writes for the same classes, so standard NRBF tools read
// them, and records from another writer of these classes read back here.
//
// Adding a record class: specialise record::Record next to the class, with
// its stored class name (nested classes as "Outer+Inner") and its persisted
// fields in declaration order. The field names are part of the stored form.
//
//     template <>
//     struct record::Record<ToppingState::Model> {
//         static constexpr const char* NAME = "ToppingState+Model";
//         static auto Fields() {
//             using M = ToppingState::Model;
//             return std::tuple{record::Field("equippedToppings", &M::equippedToppings,
//                                             record::AsArray{}),
//                               record::Field("ownedToppings", &M::ownedToppings)};
//         }
//         // Optional: runs after a record is read, before it is handed out;
//         // throw FormatError to reject what the game cannot use.
//         static void AfterRead(ToppingState::Model&) {}
//     };
//
// Field types and their stored form:
//     int32_t, bool                      primitive members
//     std::vector<int32_t>               System.Collections.Generic.List<int>
//     std::vector<int32_t> + AsArray{}   int[] (a primitive array)
//     std::map<int32_t, V>               Dictionary<int, V>
//     Grid<T>                            a rank-2 array T[,], x outermost
//     X, std::shared_ptr<X>              a reference to another record class
//                                        (shared_ptr: may be null)
//     std::optional<T>                   T, or null when absent
// A collection that is null in the stored record reads as empty, unless the
// field is a std::optional.
namespace record {

// Our library record. The classes are not in a .NET assembly; the name is
// ours and never changes, because it is part of every stored record.
inline constexpr const char* LIBRARY =
    "SudokuPizzeria, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr const char* MSCORLIB =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

template <class X>
struct Record;

template <class X>
concept Described = requires {
    { Record<X>::NAME } -> std::convertible_to<const char*>;
    Record<X>::Fields();
};

struct Default {};
// Stores a std::vector<int32_t> as int[] instead of a List<int>.
struct AsArray {};

template <class X, class T, class As = Default>
struct Field {
    const char* name;
    T X::*member;
    constexpr Field(const char* n, T X::*m, As = {}) : name(n), member(m) {}
};

// The graph under construction while a record is encoded.
class WriteContext {
  public:
    nrbf::Graph graph;
    // .NET's empty lists all share one empty array; so do ours.
    uint32_t EmptyInt32Array();

  private:
    std::optional<uint32_t> _emptyArray;
};

// The graph being decoded, with the budget of its record that keeps a
// hostile record from expanding into more memory than its size justifies
// (shared objects are copied into the model, so each read spends from it).
class ReadContext {
  public:
    ReadContext(const nrbf::Graph& graph, MemoryBudget& budget);

    const nrbf::Graph& graph;
    const nrbf::ClassObject& Class(const nrbf::Value& value, std::string_view what);
    const nrbf::ArrayObject& Array(const nrbf::Value& value, std::string_view what);
    // Charges `count` values of type T for the model being built.
    template <class T>
    void Spend(size_t count) {
        SpendBytes(count > SIZE_MAX / sizeof(T) ? SIZE_MAX : count * sizeof(T));
    }
    void SpendBytes(size_t bytes);

    // Marks an object as being decoded; throws on a cycle back to it.
    class Visit {
      public:
        Visit(ReadContext& context, const nrbf::Value& value);
        ~Visit();
        Visit(const Visit&) = delete;
        Visit& operator=(const Visit&) = delete;

      private:
        ReadContext& _context;
        uint32_t _object;
    };

  private:
    MemoryBudget& _budget;
    std::vector<bool> _open;
};

std::string Describe(const nrbf::Value& value);
int32_t ReadInt32(const nrbf::Value& value, std::string_view what);

template <class T, class As = Default>
struct Codec;

template <>
struct Codec<int32_t> {
    static std::string TypeName() { return "System.Int32"; }
    static std::string Assembly() { return MSCORLIB; }
    static nrbf::MemberType Type() { return nrbf::MemberType::Of(nrbf::PrimitiveType::Int32); }
    static nrbf::Value Write(int32_t v, WriteContext&) { return nrbf::Value::Int32(v); }
    static void Read(const nrbf::Value& value, int32_t& out, ReadContext&) {
        out = ReadInt32(value, "Int32");
    }
};

template <>
struct Codec<bool> {
    static std::string TypeName() { return "System.Boolean"; }
    static std::string Assembly() { return MSCORLIB; }
    static nrbf::MemberType Type() { return nrbf::MemberType::Of(nrbf::PrimitiveType::Boolean); }
    static nrbf::Value Write(bool v, WriteContext&) { return nrbf::Value::Bool(v); }
    static void Read(const nrbf::Value& value, bool& out, ReadContext&);
};

// List<int>
template <>
struct Codec<std::vector<int32_t>> {
    static std::string TypeName();
    static std::string Assembly() { return MSCORLIB; }
    static nrbf::MemberType Type() { return nrbf::MemberType::System(TypeName()); }
    static nrbf::Value Write(const std::vector<int32_t>& list, WriteContext& context);
    static void Read(const nrbf::Value& value, std::vector<int32_t>& out, ReadContext& context);
};

// int[]
template <>
struct Codec<std::vector<int32_t>, AsArray> {
    static std::string TypeName() { return "System.Int32[]"; }
    static std::string Assembly() { return MSCORLIB; }
    static nrbf::MemberType Type() { return nrbf::MemberType::ArrayOf(nrbf::PrimitiveType::Int32); }
    static nrbf::Value Write(const std::vector<int32_t>& array, WriteContext& context);
    static void Read(const nrbf::Value& value, std::vector<int32_t>& out, ReadContext& context);
};

// The generic type name with assembly-qualified arguments, as .NET spells it:
// Name`2[[Arg, Assembly],[Arg, Assembly]].
std::string GenericName(std::string_view name,
                        std::initializer_list<std::pair<std::string, std::string>> arguments);

template <class X>
requires Described<X>
struct Codec<X, Default> {
    static std::string TypeName() { return Record<X>::NAME; }
    static std::string Assembly() { return LIBRARY; }
    static nrbf::MemberType Type() { return nrbf::MemberType::Ours(TypeName()); }

    static nrbf::Value Write(const X& record, WriteContext& context) {
        std::vector<nrbf::Member> members;
        std::apply(
            [&](const auto&... field) {
                (members.push_back(WriteField(record, field, context)), ...);
            },
            Record<X>::Fields());
        return nrbf::Value::Ref(
            context.graph.Add(nrbf::ClassObject(TypeName(), false, false, members)));
    }

    static void Read(const nrbf::Value& value, X& out, ReadContext& context) {
        const nrbf::ClassObject& object = context.Class(value, TypeName());
        if (object.Name() != TypeName()) {
            throw FormatError("expected a " + TypeName() + " record, found " + object.Name());
        }
        ReadContext::Visit visit(context, value);
        context.Spend<X>(1);
        std::apply([&](const auto&... field) { (ReadField(object, field, out, context), ...); },
                   Record<X>::Fields());
        if constexpr (requires { Record<X>::AfterRead(out); }) {
            Record<X>::AfterRead(out);
        }
    }

  private:
    template <class T, class As>
    static nrbf::Member WriteField(const X& record, const Field<X, T, As>& field,
                                   WriteContext& context) {
        return {field.name, Codec<T, As>::Type(),
                Codec<T, As>::Write(record.*field.member, context)};
    }

    template <class T, class As>
    static void ReadField(const nrbf::ClassObject& object, const Field<X, T, As>& field, X& out,
                          ReadContext& context) {
        // A member the stored record lacks keeps its default: records of an
        // older or another writer still load.
        if (const nrbf::Value* member = object.Find(field.name)) {
            try {
                Codec<T, As>::Read(*member, out.*field.member, context);
            } catch (const FormatError& error) {
                throw FormatError(TypeName() + "." + field.name + ": " + error.what());
            }
        }
    }
};

template <class X>
requires Described<X>
struct Codec<std::shared_ptr<X>, Default> {
    static std::string TypeName() { return Codec<X>::TypeName(); }
    static std::string Assembly() { return Codec<X>::Assembly(); }
    static nrbf::MemberType Type() { return Codec<X>::Type(); }
    static nrbf::Value Write(const std::shared_ptr<X>& record, WriteContext& context) {
        return record ? Codec<X>::Write(*record, context) : nrbf::Value::Null();
    }
    static void Read(const nrbf::Value& value, std::shared_ptr<X>& out, ReadContext& context) {
        if (value.IsNull()) {
            out = nullptr;
            return;
        }
        auto record = std::make_shared<X>();
        Codec<X>::Read(value, *record, context);
        out = std::move(record);
    }
};

// A field that may be absent: null in the stored record.
template <class T, class As>
struct Codec<std::optional<T>, As> {
    static std::string TypeName() { return Codec<T, As>::TypeName(); }
    static std::string Assembly() { return Codec<T, As>::Assembly(); }
    static nrbf::MemberType Type() { return Codec<T, As>::Type(); }
    static nrbf::Value Write(const std::optional<T>& value, WriteContext& context) {
        return value ? Codec<T, As>::Write(*value, context) : nrbf::Value::Null();
    }
    static void Read(const nrbf::Value& value, std::optional<T>& out, ReadContext& context) {
        if (value.IsNull()) {
            out.reset();
            return;
        }
        T read{};
        Codec<T, As>::Read(value, read, context);
        out = std::move(read);
    }
};

// Dictionary<int, V>, in the form of its own serialization: Version,
// Comparer, HashSize and, once it has held entries, KeyValuePairs.
struct DictionaryForm {
    static std::string Name(const std::string& valueType, const std::string& valueAssembly);
    static std::string PairName(const std::string& valueType, const std::string& valueAssembly);
    // The bucket count .NET's dictionary has after `count` additions.
    static int32_t HashSize(size_t count);
    static nrbf::Value Write(const std::string& valueType, const std::string& valueAssembly,
                             const std::vector<std::pair<int32_t, nrbf::Value>>& entries,
                             const nrbf::MemberType& valueMember, WriteContext& context);
    // The pairs of a stored dictionary, checked for shape and duplicate keys.
    static std::vector<std::pair<int32_t, nrbf::Value>> Read(const nrbf::Value& value,
                                                             ReadContext& context);
};

template <class V>
struct Codec<std::map<int32_t, V>, Default> {
    static std::string TypeName() {
        return DictionaryForm::Name(Codec<V>::TypeName(), Codec<V>::Assembly());
    }
    static std::string Assembly() { return MSCORLIB; }
    static nrbf::MemberType Type() { return nrbf::MemberType::System(TypeName()); }

    static nrbf::Value Write(const std::map<int32_t, V>& map, WriteContext& context) {
        std::vector<std::pair<int32_t, nrbf::Value>> entries;
        entries.reserve(map.size());
        for (const auto& [key, value] : map) {
            entries.emplace_back(key, Codec<V>::Write(value, context));
        }
        return DictionaryForm::Write(Codec<V>::TypeName(), Codec<V>::Assembly(), entries,
                                     Codec<V>::Type(), context);
    }

    static void Read(const nrbf::Value& value, std::map<int32_t, V>& out, ReadContext& context) {
        out.clear();
        auto entries = DictionaryForm::Read(value, context);
        // A map node holds the pair and about four words of bookkeeping.
        context.SpendBytes(entries.size() * (sizeof(std::pair<const int32_t, V>) + 32));
        for (const auto& [key, stored] : entries) {
            if constexpr (Described<V>) {
                // A null entry of a record held by value cannot be used: it
                // reads as no entry.
                if (stored.IsNull()) {
                    continue;
                }
            }
            Codec<V>::Read(stored, out[key], context);
        }
    }
};

// A rank-2 array T[,], first index (x) outermost.
template <class T>
struct Codec<Grid<T>, Default> {
    static std::string TypeName() { return Codec<T>::TypeName() + "[,]"; }
    static std::string Assembly() { return MSCORLIB; }
    static nrbf::MemberType Type() { return nrbf::MemberType::System(TypeName()); }

    static nrbf::Value Write(const Grid<T>& grid, WriteContext& context) {
        nrbf::ArrayObject array;
        array.lengths = {grid.Width(), grid.Height()};
        array.element = Codec<T>::Type();
        for (int32_t x = 0; x < grid.Width(); ++x) {
            for (int32_t y = 0; y < grid.Height(); ++y) {
                array.elements.push_back(Codec<T>::Write(grid(x, y), context));
            }
        }
        return nrbf::Value::Ref(context.graph.Add(std::move(array)));
    }

    static void Read(const nrbf::Value& value, Grid<T>& out, ReadContext& context) {
        if (value.IsNull()) {
            out = Grid<T>();
            return;
        }
        const nrbf::ArrayObject& array = context.Array(value, TypeName());
        if (array.lengths.size() != 2) {
            throw FormatError("expected a rank-2 array, found rank " +
                              std::to_string(array.lengths.size()));
        }
        ReadContext::Visit visit(context, value);
        context.Spend<T>(array.elements.size());
        Grid<T> grid(array.lengths[0], array.lengths[1]);
        size_t i = 0;
        for (int32_t x = 0; x < grid.Width(); ++x) {
            for (int32_t y = 0; y < grid.Height(); ++y) {
                Codec<T>::Read(array.elements[i++], grid(x, y), context);
            }
        }
        out = std::move(grid);
    }
};

class RecordCodec {
  public:
    template <class X>
    requires Described<X>
    static std::vector<uint8_t> Encode(const X& root) {
        WriteContext context;
        context.graph.root = Codec<X>::Write(root, context).object;
        return WriteGraph(context.graph);
    }

    // None when the stream's root object is of another class; throws
    // FormatError for bytes that are not a readable record of X.
    template <class X>
    requires Described<X>
    static std::optional<X> Decode(std::span<const uint8_t> bytes) {
        MemoryBudget budget = MemoryBudget::ForInput(bytes.size());
        nrbf::Graph graph = ReadGraph(bytes, budget);
        const nrbf::ClassObject* root = graph.objects[graph.root].AsClass();
        if (root == nullptr || root->Name() != Codec<X>::TypeName()) {
            return std::nullopt;
        }
        ReadContext context(graph, budget);
        X record{};
        Codec<X>::Read(nrbf::Value::Ref(graph.root), record, context);
        return record;
    }

  private:
    static std::vector<uint8_t> WriteGraph(const nrbf::Graph& graph);
    static nrbf::Graph ReadGraph(std::span<const uint8_t> bytes, MemoryBudget& budget);
};

}  // namespace record
