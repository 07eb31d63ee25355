// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/NrbfReader.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/Utf8.h"
#include "save/FormatError.h"
#include "save/NrbfRecordType.h"

namespace nrbf {

namespace {

// A reference read before its target; resolved once the stream has ended.
constexpr uint32_t UNRESOLVED = std::numeric_limits<uint32_t>::max();

using Shape = std::shared_ptr<const ClassShape>;

// What one object costs besides its values: its slot in the graph (counted
// three times over, for the moment the vector grows) and its id's entry.
constexpr size_t OBJECT_COST = 3 * sizeof(Object) + 64;
// A shape's own allocation and its entry among the metadata.
constexpr size_t SHAPE_COST = sizeof(ClassShape) + 128;

// Reads one stream front to back in a single pass. Run loops over the top-level records;
// ReadObject, ReadMembers or ReadElements, and ReadReference call each other for objects written
// inside others. References by id are left open until the end, because their target may come
// later, and Resolve then turns them into indices. Sizes taken from the input are checked with
// Need, Spend or both before memory is reserved for them. Errors leave as FormatError, and a
// Reader serves for one Run.
class Reader {
  public:
    Reader(std::span<const uint8_t> bytes, MemoryBudget& budget) : _bytes(bytes), _budget(budget) {}

    Graph Run() {
        size_t at = _at;
        if (ReadRecordType() != RecordType::SerializedStreamHeader) {
            Fail("stream does not begin with a header record", at);
        }
        int32_t rootId = ReadInt32();
        ReadInt32();  // header id
        int32_t major = ReadInt32();
        int32_t minor = ReadInt32();
        if (major != 1 || minor != 0) {
            Fail(
                "unsupported format version " + std::to_string(major) + "." + std::to_string(minor),
                at);
        }
        for (;;) {
            at = _at;
            RecordType type = ReadRecordType();
            if (type == RecordType::MessageEnd) {
                break;
            }
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            if (!IsObjectRecord(type)) {
                Fail("unexpected record type " + std::to_string(static_cast<int>(type)), at);
            }
            ReadObject(type, at, 0);
        }
        // Only now does _objects hold each id of the stream, so references to objects recorded
        // after their user can be looked up.
        Resolve();
        auto root = _objects.find(rootId);
        if (root == _objects.end()) {
            // Here `at` is the offset of the MessageEnd record, the point where the root was still
            // not found.
            Fail("root object " + std::to_string(rootId) + " is missing", at);
        }
        _graph.root = root->second;
        // Moves the graph out of the reader, which is why Run cannot be called a second time.
        return std::move(_graph);
    }

  private:
    [[noreturn]] void Fail(const std::string& what, size_t at) const {
        throw FormatError(what + " at offset " + std::to_string(at));
    }

    // Lengths are checked in 64 bits: on a 32-bit platform (the browser) a
    // size_t product of a hostile count could wrap to a small number.
    void Need(uint64_t count) const {
        // _at never passes the end of _bytes, since it advances only over bytes already checked
        // here, so the subtraction cannot wrap.
        if (_bytes.size() - _at < count) {
            Fail("truncated stream: " + std::to_string(count) + " more bytes needed", _at);
        }
    }

    uint8_t ReadByte() {
        Need(1);
        return _bytes[_at++];
    }

    // Assembles a little-endian number of at most 8 bytes: 2C 01 00 00 gives 0x2C + (0x01 << 8) =
    // 300. The result is not sign-extended; callers cast it to the width they need.
    uint64_t ReadLittle(int count) {
        Need(static_cast<size_t>(count));
        uint64_t v = 0;
        for (int i = 0; i < count; ++i) {
            v |= uint64_t{_bytes[_at++]} << (8 * i);
        }
        return v;
    }

    int32_t ReadInt32() { return static_cast<int32_t>(static_cast<uint32_t>(ReadLittle(4))); }

    RecordType ReadRecordType() { return static_cast<RecordType>(ReadByte()); }

    // Every string of a stream is UTF-8; names that are not cannot be shown
    // or matched, so the record is refused.
    std::string ReadString(const char* what) {
        size_t at = _at;
        // Strings are copied into the graph; they count once here.
        uint64_t length = 0;
        // The length comes in groups of seven bits, lowest first, with the high bit set on all but
        // the last: AC 02 is 0x2C + (2 << 7) = 300. Five groups are the limit, and they can carry
        // 35 bits, so the sum needs the 64-bit type.
        for (int shift = 0;; shift += 7) {
            if (shift > 28) {
                Fail("string length is too long", at);
            }
            uint8_t group = ReadByte();
            length |= uint64_t{group & 0x7fu} << shift;
            if ((group & 0x80) == 0) {
                break;
            }
        }
        // Both checks precede the copy below, so a huge length fails before it allocates anything.
        Need(length);
        Spend(length, at);
        // Fits a size_t now: it is no longer than what is left of the input.
        const auto size = static_cast<size_t>(length);
        std::string text(reinterpret_cast<const char*>(_bytes.data() + _at), size);
        if (!utf8::IsValid(text)) {
            Fail(std::string(what) + " is not valid UTF-8", at);
        }
        _at += size;
        return text;
    }

    // Answers a count of zero or more, which lets callers cast it to an unsigned type without a
    // negative number turning into a huge one.
    int32_t ReadCount(const char* what) {
        size_t at = _at;
        int32_t count = ReadInt32();
        if (count < 0) {
            Fail(std::string("negative ") + what, at);
        }
        return count;
    }

    // Charges memory the input asks for against the budget.
    void Spend(uint64_t bytes, size_t at) {
        // TrySpend takes a size_t, so a 64-bit amount that does not fit is refused first instead
        // of being cut down to a small one.
        if (bytes > SIZE_MAX || !_budget.TrySpend(static_cast<size_t>(bytes))) {
            Fail("record holds more values than its size allows", at);
        }
    }

    // The records that ReadObject takes over, both at the top level and in the place of a member
    // or element.
    static bool IsObjectRecord(RecordType type) {
        switch (type) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::BinaryObjectString:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
            // Recognised so that they fail with a clear message.
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
                return true;
            default:
                return false;
        }
    }

    // May be called between top-level records or just before a member's record, as a library has
    // to be recorded ahead of the first class that names it.
    void ReadLibrary() {
        size_t at = _at;
        int32_t id = ReadInt32();
        ReadString("library name");  // classes are resolved by name alone
        // Charges for the entry in _libraries, so that a stream of nothing but library records is
        // bounded as well.
        Spend(64, at);
        if (!_libraries.emplace(id, true).second) {
            Fail("duplicate library id " + std::to_string(id), at);
        }
    }

    // Reads one object record whose type byte is already consumed, adds it
    // to the graph and answers its index. `expected` is the class name the
    // referring member or array declares, when it declares one.
    uint32_t ReadObject(RecordType type, size_t at, int depth,
                        const std::string* expected = nullptr) {
        // Each object written inside another adds a level of recursion, so this limit bounds the
        // use of the call stack.
        if (depth > NrbfReader::MAX_DEPTH) {
            Fail("records nested too deeply", at);
        }
        // Charged before the record's contents are read, so that even empty objects count against
        // the budget.
        Spend(OBJECT_COST, at);
        int32_t id = 0;
        Object object;
        switch (type) {
            case RecordType::ClassWithId: {
                id = ReadInt32();
                // Kept so that an unknown metadata id is reported at its own offset, not at the
                // start of the record.
                size_t metaAt = _at;
                int32_t metadataId = ReadInt32();
                object.body = ReadMembers(FindShape(metadataId, expected, metaAt), depth);
                break;
            }
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: {
                id = ReadInt32();
                Shape shape = ReadClassInfo(type == RecordType::SystemClassWithMembersAndTypes);
                // Only a class outside the system library is followed by a library id. It has to
                // be consumed here, or the first member would be read from the wrong place.
                if (!shape->system) {
                    size_t libAt = _at;
                    int32_t library = ReadInt32();
                    if (!_libraries.contains(library)) {
                        Fail("library " + std::to_string(library) + " is unknown", libAt);
                    }
                }
                // A class record always describes its own object. Value types
                // written in place may repeat an id, so later references to
                // the id may mean any of the classes recorded under it.
                _shapes[id].push_back(shape);
                // The shape is recorded before the members are read, because an object nested in
                // them may already refer to this id through ClassWithId.
                object.body = ReadMembers(shape, depth);
                break;
            }
            case RecordType::BinaryObjectString: {
                id = ReadInt32();
                object.body = StringObject{ReadString("string")};
                break;
            }
            case RecordType::ArraySinglePrimitive: {
                id = ReadInt32();
                ArrayObject array;
                int32_t length = ReadCount("array length");
                array.lengths = {length};
                array.element = MemberType::Of(ReadPrimitiveType());
                // The element type comes after the length in this record, and the values follow
                // without record types of their own.
                ReadPrimitives(array, static_cast<size_t>(length), at);
                object.body = std::move(array);
                break;
            }
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                id = ReadInt32();
                ArrayObject array;
                int32_t length = ReadCount("array length");
                array.lengths = {length};
                // This record has no element type byte; the record type itself says whether the
                // elements are objects or strings.
                array.element.binary =
                    type == RecordType::ArraySingleObject ? BinaryType::Object : BinaryType::String;
                array.element.primitive = PrimitiveType::Null;
                ReadElements(array, static_cast<size_t>(length), at, depth);
                object.body = std::move(array);
                break;
            }
            case RecordType::BinaryArray: {
                id = ReadInt32();
                object.body = ReadBinaryArray(at, depth);
                break;
            }
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
                Fail("record type " + std::to_string(static_cast<int>(type)) +
                         " (a class without member types) cannot be read without the "
                         "class's definition",
                     at);
            default:
                Fail("unsupported record type " + std::to_string(static_cast<int>(type)), at);
        }
        object.id = id;
        // The object is added after its contents, so objects written inside it have lower indices
        // than it does. Nothing may rely on the root or an outer object coming first.
        _graph.objects.push_back(std::move(object));
        auto index = static_cast<uint32_t>(_graph.objects.size() - 1);
        // Positive ids must be unique. Negative ids are accepted and may repeat, but they are not
        // entered in _objects, so a MemberReference cannot reach such an object; its class can
        // still be found through _shapes.
        if (id > 0 && !_objects.emplace(id, index).second) {
            Fail("duplicate object id " + std::to_string(id), at);
        } else if (id == 0) {
            Fail("object id 0", at);
        }
        return index;
    }

    // The class recorded under a metadata id. Where value types written in
    // place left several classes under one id, the class the referring
    // member declares decides.
    const Shape& FindShape(int32_t metadataId, const std::string* expected, size_t at) {
        auto found = _shapes.find(metadataId);
        if (found == _shapes.end()) {
            Fail("class metadata " + std::to_string(metadataId) + " is unknown", at);
        }
        const std::vector<Shape>& shapes = found->second;
        // With a single class under the id, the declared name is not compared at all.
        if (shapes.size() == 1) {
            return shapes.front();
        }
        if (expected != nullptr) {
            // If several shapes share the expected name, the one recorded first is taken.
            for (const Shape& shape : shapes) {
                if (shape->name == *expected) {
                    return shape;
                }
            }
        }
        Fail("class metadata " + std::to_string(metadataId) +
                 " names several classes and the member does not say which",
             at);
    }

    Shape ReadClassInfo(bool system) {
        auto shape = std::make_shared<ClassShape>();
        shape->system = system;
        size_t nameAt = _at;
        shape->name = ReadString("class name");
        Spend(SHAPE_COST, nameAt);
        size_t at = _at;
        int32_t count = ReadCount("member count");
        // Each member needs at least a name length and a type byte.
        Need(uint64_t(count) * 2);
        // Charged before the vectors are sized. The characters of the names are charged separately
        // in ReadString.
        Spend(uint64_t(count) * (sizeof(std::string) + sizeof(MemberType)), at);
        shape->memberNames.reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) {
            shape->memberNames.push_back(ReadString("member name"));
        }
        shape->memberTypes.resize(static_cast<size_t>(count));
        // The stream lists the type bytes of all members first and their details afterwards, hence
        // two loops. For an Int32 and a String member it holds 00 01 and then 08, the primitive
        // code of the first; the second has no details.
        for (MemberType& type : shape->memberTypes) {
            size_t typeAt = _at;
            uint8_t binary = ReadByte();
            if (binary > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
                Fail("unknown member type " + std::to_string(binary), typeAt);
            }
            type.binary = static_cast<BinaryType>(binary);
        }
        for (MemberType& type : shape->memberTypes) {
            ReadTypeInfo(type);
        }
        return shape;
    }

    // Reads the details that follow a type byte. For String, Object and the arrays of these there
    // are none, and reading anything would shift the rest of the stream.
    void ReadTypeInfo(MemberType& type) {
        switch (type.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                type.primitive = ReadPrimitiveType();
                break;
            case BinaryType::SystemClass:
                type.className = ReadString("class name");
                break;
            case BinaryType::Class:
                type.className = ReadString("class name");
                // Consumed only to reach the next detail; it is not looked up in _libraries.
                ReadInt32();  // library id
                break;
            default:
                break;
        }
    }

    PrimitiveType ReadPrimitiveType() {
        size_t at = _at;
        uint8_t code = ReadByte();
        // A size of 0 marks a type as unsupported, so Decimal, Char, String, Null and unknown
        // codes end here. ReadPrimitive therefore always has at least one byte to read.
        if (PrimitiveSize(static_cast<PrimitiveType>(code)) == 0) {
            Fail("unsupported primitive type " + std::to_string(code), at);
        }
        return static_cast<PrimitiveType>(code);
    }

    // Bytes of one value; 0 for the types that cannot be read here.
    static size_t PrimitiveSize(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean:
            case PrimitiveType::Byte:
            case PrimitiveType::SByte:
                return 1;
            case PrimitiveType::Int16:
            case PrimitiveType::UInt16:
                return 2;
            case PrimitiveType::Int32:
            case PrimitiveType::UInt32:
            case PrimitiveType::Single:
                return 4;
            case PrimitiveType::Int64:
            case PrimitiveType::UInt64:
            case PrimitiveType::Double:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
                return 8;
            default:
                return 0;
        }
    }

    // Widens every supported type into `integer` or `real`. Signed types go through their own
    // width first, so the SByte FF becomes -1 and not 255.
    Value ReadPrimitive(PrimitiveType type) {
        Value value;
        value.kind = Value::Kind::Primitive;
        value.primitive = type;
        uint64_t raw = ReadLittle(static_cast<int>(PrimitiveSize(type)));
        switch (type) {
            case PrimitiveType::Boolean:
                value.integer = raw != 0;
                break;
            case PrimitiveType::SByte:
                // NOLINTNEXTLINE(bugprone-signed-char-misuse): an SByte is signed
                value.integer = static_cast<int8_t>(raw);
                break;
            case PrimitiveType::Int16:
                value.integer = static_cast<int16_t>(raw);
                break;
            case PrimitiveType::Int32:
                value.integer = static_cast<int32_t>(raw);
                break;
            case PrimitiveType::Single: {
                float single;
                auto bits = static_cast<uint32_t>(raw);
                // Copies the bit pattern; a cast from the integer would convert its numeric value
                // instead.
                std::memcpy(&single, &bits, sizeof single);
                value.real = single;
                break;
            }
            case PrimitiveType::Double:
                std::memcpy(&value.real, &raw, sizeof value.real);
                break;
            default:
                // The unsigned types, Int64, TimeSpan and DateTime keep their raw bits. A UInt64
                // of 2^63 or more therefore shows as a negative integer.
                value.integer = static_cast<int64_t>(raw);
                break;
        }
        return value;
    }

    void ReadPrimitives(ArrayObject& array, size_t count, size_t at) {
        // Values are packed, so the input must hold all of them: three Int32 need 12 bytes. This
        // bounds the count before the budget is charged and the elements are reserved.
        Need(uint64_t{count} * PrimitiveSize(array.element.primitive));
        Spend(count * sizeof(Value), at);
        array.elements.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            array.elements.push_back(ReadPrimitive(array.element.primitive));
        }
    }

    ClassObject ReadMembers(const Shape& shape, int depth) {
        ClassObject object;
        // The copy keeps the shape alive while the members are read. When it came from FindShape,
        // `shape` refers into a vector that a nested class record may enlarge, so use
        // object.shape, not `shape`, for anything added after the loop has begun.
        object.shape = shape;
        size_t count = shape->memberTypes.size();
        Spend(count * sizeof(Value), _at);
        object.values.reserve(count);
        for (const MemberType& type : shape->memberTypes) {
            // A member declared primitive is stored as bare bytes, while any other member begins
            // with a record type.
            if (type.binary == BinaryType::Primitive) {
                object.values.push_back(ReadPrimitive(type.primitive));
            } else {
                // Passing no place for a run length makes ReadReference refuse null runs, since a
                // run cannot span the members of a class.
                object.values.push_back(ReadReference(depth, nullptr, DeclaredClass(type)));
            }
        }
        return object;
    }

    // The pointer leads into `type`, so it is valid only as long as that shape or array is.
    static const std::string* DeclaredClass(const MemberType& type) {
        bool named = type.binary == BinaryType::SystemClass || type.binary == BinaryType::Class;
        return named ? &type.className : nullptr;
    }

    // A member or array element that is not a plain primitive: null, a
    // reference, an object written in place, or a typed primitive. `nulls`
    // receives the length of a null run where one is allowed (arrays).
    Value ReadReference(int depth, size_t* nulls, const std::string* expected) {
        // Goes round again only after a library record, which may precede the actual value.
        for (;;) {
            size_t at = _at;
            RecordType type = ReadRecordType();
            switch (type) {
                case RecordType::BinaryLibrary:
                    ReadLibrary();
                    continue;
                case RecordType::ObjectNull:
                    if (nulls != nullptr) {
                        *nulls = 1;
                    }
                    return Value::Null();
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    if (nulls == nullptr) {
                        Fail("null run outside an array", at);
                    }
                    *nulls = type == RecordType::ObjectNullMultiple256
                                 ? ReadByte()
                                 : static_cast<size_t>(ReadCount("null count"));
                    return Value::Null();
                }
                // The id is parked in `integer`, and ResolveValue later replaces it with an index.
                // Until then `object` must not be used.
                case RecordType::MemberReference: {
                    Value value;
                    value.kind = Value::Kind::Reference;
                    value.integer = ReadInt32();
                    value.object = UNRESOLVED;
                    return value;
                }
                case RecordType::MemberPrimitiveTyped:
                    return ReadPrimitive(ReadPrimitiveType());
                default:
                    if (!IsObjectRecord(type)) {
                        Fail("unexpected record type " + std::to_string(static_cast<int>(type)),
                             at);
                    }
                    // An object written in place is in the graph once ReadObject returns, so this
                    // reference is final and Resolve skips it.
                    return Value::Ref(ReadObject(type, at, depth + 1, expected));
            }
        }
    }

    ArrayObject ReadBinaryArray(size_t at, int depth) {
        ArrayObject array;
        size_t typeAt = _at;
        auto arrayType = static_cast<BinaryArrayType>(ReadByte());
        // The offset kinds of array also carry lower bounds, which are not parsed here; accepting
        // them would misread what follows.
        if (arrayType != BinaryArrayType::Single && arrayType != BinaryArrayType::Rectangular &&
            arrayType != BinaryArrayType::Jagged) {
            Fail("unsupported array type " + std::to_string(static_cast<int>(arrayType)), typeAt);
        }
        size_t rankAt = _at;
        int32_t rank = ReadInt32();
        if (rank < 1 || rank > 8) {
            Fail("unsupported array rank " + std::to_string(rank), rankAt);
        }
        // Becomes the product of the lengths: 3 x 4 gives 12 elements. The cap below is one Value
        // more than the budget has left, so a product that was cut off still fails when it is
        // charged, instead of passing as a smaller array.
        size_t count = 1;
        for (int32_t i = 0; i < rank; ++i) {
            int32_t length = ReadCount("array length");
            array.lengths.push_back(length);
            // Walking a dimension costs even when another one is empty: an
            // array of 2^31 x 0 holds nothing and still takes ages to visit.
            Spend(uint64_t(length) * sizeof(Value), at);
            // Capped by the budget long before it could overflow 64 bits.
            count = static_cast<size_t>(std::min<uint64_t>(uint64_t{count} * uint64_t(length),
                                                           _budget.Left() / sizeof(Value) + 1));
        }
        size_t binaryAt = _at;
        uint8_t binary = ReadByte();
        if (binary > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
            Fail("unknown element type " + std::to_string(binary), binaryAt);
        }
        array.element.binary = static_cast<BinaryType>(binary);
        ReadTypeInfo(array.element);
        // Primitive elements are packed without record types; all others are read record by
        // record.
        if (array.element.binary == BinaryType::Primitive) {
            ReadPrimitives(array, count, at);
            return array;
        }
        ReadElements(array, count, at, depth);
        return array;
    }

    // Elements that are objects, references or nulls, with runs of nulls.
    void ReadElements(ArrayObject& array, size_t count, size_t at, int depth) {
        // The count cannot be checked against the remaining input, because a null run of five
        // bytes may stand for a million elements. The budget alone limits it.
        Spend(count * sizeof(Value), at);
        array.elements.reserve(count);
        const std::string* expected = DeclaredClass(array.element);
        while (array.elements.size() < count) {
            // Reset for every element, as ReadReference sets it only for nulls and leaves it alone
            // for other values.
            size_t nulls = 0;
            size_t elementAt = _at;
            Value value = ReadReference(depth, &nulls, expected);
            if (nulls == 0) {
                array.elements.push_back(value);
            } else if (nulls > count - array.elements.size()) {
                // A run has to fit in what remains: with 2 of 5 elements read, a run of 3 fills
                // the array and a run of 4 is refused.
                Fail("null run of " + std::to_string(nulls) + " overruns the array", elementAt);
            } else {
                array.elements.insert(array.elements.end(), nulls, Value::Null());
            }
        }
    }

    void ResolveValue(Value& value) {
        // Leaves alone nulls, primitives and references to objects written in place, whose index
        // is known already.
        if (value.kind != Value::Kind::Reference || value.object != UNRESOLVED) {
            return;
        }
        auto target = _objects.find(static_cast<int32_t>(value.integer));
        if (target == _objects.end()) {
            // The place of the reference in the stream is not kept, so this message gives the id
            // and no offset.
            throw FormatError("reference to unknown object " + std::to_string(value.integer));
        }
        value.object = target->second;
        // Clears the parked id, so that a resolved reference looks the same as one made by
        // Value::Ref.
        value.integer = 0;
    }

    // Visits the values of every class object and array once; strings refer to nothing.
    void Resolve() {
        for (Object& object : _graph.objects) {
            if (auto* type = std::get_if<ClassObject>(&object.body)) {
                for (Value& value : type->values) {
                    ResolveValue(value);
                }
            } else if (auto* array = std::get_if<ArrayObject>(&object.body)) {
                for (Value& element : array->elements) {
                    ResolveValue(element);
                }
            }
        }
    }

    // A view of the caller's bytes, which must stay valid until Run returns.
    std::span<const uint8_t> _bytes;
    // Offset of the next unread byte.
    size_t _at = 0;
    // The caller's own budget, so charges made here remain after the reader is gone.
    MemoryBudget& _budget;
    Graph _graph;
    // Index in the graph for each positive object id.
    std::unordered_map<int32_t, uint32_t> _objects;
    // Classes by the id of the object that first described them, negative ids included.
    std::map<int32_t, std::vector<Shape>> _shapes;
    // Used as a set: only the presence of an id counts.
    std::map<int32_t, bool> _libraries;
};

}  // namespace

// For reading a stream on its own: 1000 bytes get 1048576 + 32 * 1000 = 1080576 bytes of budget,
// which ends with this call.
Graph NrbfReader::Read(std::span<const uint8_t> bytes) {
    MemoryBudget budget = MemoryBudget::ForInput(bytes.size());
    return Read(bytes, budget);
}

// For a record that passes through further stages: what is spent here stays deducted from the
// caller's budget, even when reading fails.
Graph NrbfReader::Read(std::span<const uint8_t> bytes, MemoryBudget& budget) {
    return Reader(bytes, budget).Run();
}

}  // namespace nrbf
