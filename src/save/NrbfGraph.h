// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The object graph of one MS-NRBF stream (the binary format of .NET
// remoting), as the record writer takes it and the record reader answers it.
// Objects refer to each other by their index in Graph::objects, never by
// pointer, so a graph read from hostile bytes can hold cycles safely.
namespace nrbf {

enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// The declared type of a class member or of the elements of an array.
struct MemberType {
    BinaryType binary = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::Int32;  // Primitive, PrimitiveArray
    std::string className;                           // SystemClass, Class

    static MemberType Of(PrimitiveType type) { return {BinaryType::Primitive, type, {}}; }
    static MemberType ArrayOf(PrimitiveType type) { return {BinaryType::PrimitiveArray, type, {}}; }
    static MemberType System(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::Null, std::move(name)};
    }
    static MemberType Ours(std::string name) {
        return {BinaryType::Class, PrimitiveType::Null, std::move(name)};
    }
    bool operator==(const MemberType&) const = default;
};

// A member or array element: null, a primitive, or a reference to an object.
struct Value {
    enum class Kind : uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::Null;
    // Every integer type and Boolean (0 or 1) widened; Single and Double.
    int64_t integer = 0;
    double real = 0;
    uint32_t object = 0;  // index into Graph::objects

    static Value Null() { return {}; }
    static Value Int32(int32_t v) { return {Kind::Primitive, PrimitiveType::Int32, v, 0, 0}; }
    static Value Bool(bool v) { return {Kind::Primitive, PrimitiveType::Boolean, v ? 1 : 0, 0, 0}; }
    static Value Ref(uint32_t index) { return {Kind::Reference, PrimitiveType::Null, 0, 0, index}; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsReference() const { return kind == Kind::Reference; }
    bool Is(PrimitiveType type) const { return kind == Kind::Primitive && primitive == type; }
};

struct Member {
    std::string name;
    MemberType type;
    Value value;
};

// What every object of one class has in common, read once from its class
// record and shared by every object that refers to it: a stream may hold
// thousands of objects of a class with a long name.
struct ClassShape {
    // Full .NET type name; nested classes as "Outer+Inner".
    std::string name;
    // In the system library (mscorlib) or in ours.
    bool system = false;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
};

struct ClassObject {
    std::shared_ptr<const ClassShape> shape;
    // Written in place inside the object that refers to it, as .NET does for
    // value types (a dictionary's key-value pairs), instead of by reference.
    bool inlined = false;
    // One per member of the shape, in its order.
    std::vector<Value> values;

    ClassObject() = default;
    // A class with a shape of its own, as writers build them.
    ClassObject(std::string name, bool system, bool inPlace, const std::vector<Member>& members)
        : inlined(inPlace) {
        auto own = std::make_shared<ClassShape>();
        own->name = std::move(name);
        own->system = system;
        for (const Member& member : members) {
            own->memberNames.push_back(member.name);
            own->memberTypes.push_back(member.type);
            values.push_back(member.value);
        }
        shape = std::move(own);
    }

    const ClassShape& Shape() const {
        static const ClassShape NONE;
        return shape ? *shape : NONE;
    }
    const std::string& Name() const { return Shape().name; }
    bool IsSystem() const { return Shape().system; }
    size_t MemberCount() const { return values.size(); }
    const std::string& MemberName(size_t i) const { return Shape().memberNames[i]; }
    const MemberType& TypeOf(size_t i) const { return Shape().memberTypes[i]; }

    // The value of the named member, or none.
    const Value* Find(std::string_view memberName) const {
        const std::vector<std::string>& names = Shape().memberNames;
        for (size_t i = 0; i < values.size() && i < names.size(); ++i) {
            if (names[i] == memberName) {
                return &values[i];
            }
        }
        return nullptr;
    }
};

// A string object of the stream (BinaryObjectString), UTF-8.
struct StringObject {
    std::string text;
};

struct ArrayObject {
    // One length per dimension: rank 1 or more. Elements are stored with the
    // first index outermost.
    std::vector<int32_t> lengths;
    MemberType element;
    std::vector<Value> elements;
};

struct Object {
    // The object id in the stream. The writer assigns ids itself.
    int32_t id = 0;
    std::variant<ClassObject, ArrayObject, StringObject> body;

    const ClassObject* AsClass() const { return std::get_if<ClassObject>(&body); }
    const ArrayObject* AsArray() const { return std::get_if<ArrayObject>(&body); }
    const StringObject* AsString() const { return std::get_if<StringObject>(&body); }
    // "an object of class X", "an array", "a string": for messages.
    std::string Describe() const {
        if (const ClassObject* type = AsClass()) {
            return "an object of class " + type->Name();
        }
        return AsArray() != nullptr ? "an array" : "a string";
    }
};

struct Graph {
    std::vector<Object> objects;
    uint32_t root = 0;

    // Adds an object (id 0: the writer assigns ids) and answers its index.
    uint32_t Add(ClassObject object) {
        objects.emplace_back().body.emplace<ClassObject>(std::move(object));
        return static_cast<uint32_t>(objects.size() - 1);
    }
    uint32_t Add(ArrayObject object) {
        objects.emplace_back().body.emplace<ArrayObject>(std::move(object));
        return static_cast<uint32_t>(objects.size() - 1);
    }
};

}  // namespace nrbf
