// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/NrbfWriter.h"

#include <cstring>
#include <deque>
#include <map>
#include <string>

#include "save/FormatError.h"
#include "save/NrbfRecordType.h"

namespace nrbf {

namespace {

// Turns a graph of objects into record bytes, using a queue of objects that have an id but no
// bytes yet. Run schedules the root, then takes one object at a time from the queue; a reference
// to another object goes through Schedule, which queues a target met for the first time. Objects
// marked inlined bypass the queue and are written inside the member or element that holds them.
// Objects and the library draw ids from one counter, so the order of calls fixes the numbers in
// the output.
class Writer {
  public:
    Writer(const Graph& graph, std::string_view libraryName)
        : _graph(graph), _library(libraryName), _ids(graph.objects.size(), 0) {}

    std::vector<uint8_t> Run() {
        if (_graph.root >= _graph.objects.size()) {
            throw FormatError("record graph has no root object");
        }
        int32_t rootId = Schedule(_graph.root);
        Record(RecordType::SerializedStreamHeader);
        Int32(rootId);
        Int32(-1);
        Int32(1);
        Int32(0);
        while (!_queue.empty()) {
            uint32_t index = _queue.front();
            _queue.pop_front();
            WriteObject(index, _ids[index]);
        }
        Record(RecordType::MessageEnd);
        return std::move(_out);
    }

  private:
    int32_t Schedule(uint32_t index) {
        // An id of 0 means not met yet. A second reference finds the id set and returns it without
        // queueing again, which keeps shared objects single and lets cycles end.
        if (_ids[index] == 0) {
            _ids[index] = _nextId++;
            _queue.push_back(index);
        }
        return _ids[index];
    }

    void WriteObject(uint32_t index, int32_t id) {
        const Object& object = _graph.objects[index];
        if (const ClassObject* type = object.AsClass()) {
            WriteClass(*type, id);
        } else if (const ArrayObject* array = object.AsArray()) {
            WriteArray(*array, id);
        } else {
            // The game's records hold no strings.
            throw FormatError("string objects are not written");
        }
    }

    void EnsureLibrary() {
        if (_libraryId != 0) {
            return;
        }
        // The library takes the next free id: when the root class needs it, the root has 1, the
        // library 2 and the first object referred to 3.
        _libraryId = _nextId++;
        Record(RecordType::BinaryLibrary);
        Int32(_libraryId);
        String(_library);
    }

    void WriteClass(const ClassObject& type, int32_t id) {
        const ClassShape& shape = type.Shape();
        if (shape.memberTypes.size() != type.values.size()) {
            throw FormatError(shape.name + ": members do not match their values");
        }
        bool needsLibrary = !shape.system;
        // A system class needs the library too when one of its members is declared as a library
        // class, since TypeInfo writes the library id with that type.
        for (const MemberType& member : shape.memberTypes) {
            needsLibrary = needsLibrary || member.binary == BinaryType::Class;
        }
        // The library record must be complete before the class record starts; written from within
        // TypeInfo it would land in the middle of the member list.
        if (needsLibrary) {
            EnsureLibrary();
        }
        // Later objects name the first object of their class instead of repeating its members, so
        // all classes with the same name and system flag must have the same shape.
        auto known = _metadata.find({shape.system, shape.name});
        if (known != _metadata.end()) {
            Record(RecordType::ClassWithId);
            Int32(id);
            Int32(known->second);
        } else {
            // Registered under the id this object is written with, which is negative when the
            // class is first met in place; later records then name that negative id.
            _metadata.emplace(std::pair{shape.system, shape.name}, id);
            Record(shape.system ? RecordType::SystemClassWithMembersAndTypes
                                : RecordType::ClassWithMembersAndTypes);
            Int32(id);
            String(shape.name);
            Int32(static_cast<int32_t>(shape.memberNames.size()));
            for (const std::string& name : shape.memberNames) {
                String(name);
            }
            // The stream wants the kinds of all members first and then the details of those that
            // have them, hence two loops over the same list.
            for (const MemberType& member : shape.memberTypes) {
                Byte(static_cast<uint8_t>(member.binary));
            }
            for (const MemberType& member : shape.memberTypes) {
                TypeInfo(member);
            }
            if (!shape.system) {
                Int32(_libraryId);
            }
        }
        for (size_t i = 0; i < type.values.size(); ++i) {
            try {
                WriteValue(shape.memberTypes[i], type.values[i]);
            } catch (const FormatError& error) {
                // Classes written in place add their own prefix, so the message reads as a path
                // from the outer member inwards.
                throw FormatError(shape.name + "." + shape.memberNames[i] + ": " + error.what());
            }
        }
    }

    void TypeInfo(const MemberType& type) {
        switch (type.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                Byte(static_cast<uint8_t>(type.primitive));
                break;
            case BinaryType::SystemClass:
                String(type.className);
                break;
            case BinaryType::Class:
                String(type.className);
                Int32(_libraryId);
                break;
            default:
                break;
        }
    }

    void WriteValue(const MemberType& type, const Value& value) {
        if (type.binary == BinaryType::Primitive) {
            // Written without a record type in front: the declared type already tells a reader how
            // many bytes to take.
            Primitive(type.primitive, value);
            return;
        }
        if (value.IsNull()) {
            Record(RecordType::ObjectNull);
            return;
        }
        if (!value.IsReference() || value.object >= _graph.objects.size()) {
            throw FormatError("a reference member holds no object");
        }
        const ClassObject* target = _graph.objects[value.object].AsClass();
        // The object itself gets no entry in _ids, so each reference to it writes its contents
        // again.
        if (target != nullptr && target->inlined) {
            // .NET gives a value type written in place no id of its own: the
            // next id, negated, which nothing can refer to.
            WriteClass(*target, -_nextId);
            return;
        }
        Record(RecordType::MemberReference);
        Int32(Schedule(value.object));
    }

    void WriteArray(const ArrayObject& array, int32_t id) {
        // Lengths of 2 and 3 need 6 elements, and a length of 0 needs none. An empty list of
        // lengths would give 1, so it is refused on its own below.
        size_t count = 1;
        for (int32_t length : array.lengths) {
            count *= static_cast<size_t>(length);
        }
        if (array.lengths.empty() || count != array.elements.size()) {
            throw FormatError("array lengths do not match its elements");
        }
        bool primitive = array.element.binary == BinaryType::Primitive;
        if (primitive && array.lengths.size() == 1) {
            Record(RecordType::ArraySinglePrimitive);
            Int32(id);
            Int32(array.lengths[0]);
            Byte(static_cast<uint8_t>(array.element.primitive));
        } else {
            if (array.element.binary == BinaryType::Class) {
                EnsureLibrary();
            }
            Record(RecordType::BinaryArray);
            Int32(id);
            Byte(static_cast<uint8_t>(array.lengths.size() == 1 ? BinaryArrayType::Single
                                                                : BinaryArrayType::Rectangular));
            Int32(static_cast<int32_t>(array.lengths.size()));
            for (int32_t length : array.lengths) {
                Int32(length);
            }
            Byte(static_cast<uint8_t>(array.element.binary));
            TypeInfo(array.element);
        }
        if (primitive) {
            for (const Value& element : array.elements) {
                Primitive(array.element.primitive, element);
            }
            return;
        }
        size_t nulls = 0;
        // Runs of nulls are held back until the next object or the end. For null, null, object,
        // null this writes a run of 2, the object and a single null.
        for (const Value& element : array.elements) {
            if (element.IsNull()) {
                ++nulls;
                continue;
            }
            Nulls(nulls);
            nulls = 0;
            WriteValue(array.element, element);
        }
        Nulls(nulls);
    }

    void Nulls(size_t count) {
        if (count == 0) {
            return;
        }
        if (count == 1) {
            Record(RecordType::ObjectNull);
        } else if (count < 256) {
            // The count has one byte here, so 255 is the longest run for this form and 256 takes
            // the next one.
            Record(RecordType::ObjectNullMultiple256);
            Byte(static_cast<uint8_t>(count));
        } else {
            Record(RecordType::ObjectNullMultiple);
            Int32(static_cast<int32_t>(count));
        }
    }

    void Primitive(PrimitiveType type, const Value& value) {
        if (!value.Is(type)) {
            throw FormatError("value does not match its primitive type");
        }
        switch (type) {
            case PrimitiveType::Boolean:
            case PrimitiveType::Byte:
            case PrimitiveType::SByte:
                Byte(static_cast<uint8_t>(value.integer));
                break;
            case PrimitiveType::Int16:
            case PrimitiveType::UInt16:
                // Only the low bytes are kept, which is the two's complement form: -2 as Int16
                // becomes FE FF.
                Little(static_cast<uint64_t>(value.integer), 2);
                break;
            case PrimitiveType::Int32:
            case PrimitiveType::UInt32:
                Little(static_cast<uint64_t>(value.integer), 4);
                break;
            case PrimitiveType::Int64:
            case PrimitiveType::UInt64:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
                Little(static_cast<uint64_t>(value.integer), 8);
                break;
            case PrimitiveType::Double: {
                uint64_t bits;
                std::memcpy(&bits, &value.real, sizeof bits);
                Little(bits, 8);
                break;
            }
            case PrimitiveType::Single: {
                // Values hold a Single as a double, so it is narrowed first to get the 32-bit
                // pattern.
                auto single = static_cast<float>(value.real);
                uint32_t bits;
                std::memcpy(&bits, &single, sizeof bits);
                Little(bits, 4);
                break;
            }
            default:
                throw FormatError("primitive type " + std::to_string(static_cast<int>(type)) +
                                  " cannot be written");
        }
    }

    void Record(RecordType type) { Byte(static_cast<uint8_t>(type)); }
    void Byte(uint8_t b) { _out.push_back(b); }
    void Int32(int32_t v) { Little(static_cast<uint32_t>(v), 4); }
    void Little(uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            Byte(static_cast<uint8_t>(v >> (8 * i)));
        }
    }
    // Length-prefixed UTF-8: the length in 7-bit groups, low group first.
    void String(std::string_view text) {
        size_t length = text.size();
        // The high bit says that another group follows: length 200 becomes C8 01. The loop runs at
        // least once, so an empty text still writes its 0 byte.
        do {
            uint8_t group = length & 0x7f;
            length >>= 7;
            Byte(length != 0 ? group | 0x80 : group);
        } while (length != 0);
        _out.insert(_out.end(), text.begin(), text.end());
    }

    const Graph& _graph;
    std::string_view _library;
    // By index into the graph's objects; 0 marks one without an id, so real ids start at 1.
    std::vector<int32_t> _ids;
    std::deque<uint32_t> _queue;
    std::map<std::pair<bool, std::string>, int32_t> _metadata;
    int32_t _nextId = 1;
    int32_t _libraryId = 0;
    std::vector<uint8_t> _out;
};

}  // namespace

std::vector<uint8_t> NrbfWriter::Write(const Graph& graph, std::string_view libraryName) {
    return Writer(graph, libraryName).Run();
}

}  // namespace nrbf
