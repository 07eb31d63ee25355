// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/NrbfReader.h"

#include <gtest/gtest.h>

#include "Records.h"
#include "StreamBuilder.h"
#include "save/FormatError.h"
#include "save/RecordCodec.h"
#include "save/RecordJson.h"
#include "state/SudokuGameSerializer.h"

namespace {

using record::RecordCodec;

const std::string INT32 =
    "System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// Another runtime names another assembly; another writer another library.
const std::string CORE_INT32 =
    "System.Int32, System.Private.CoreLib, Version=8.0.0.0, Culture=neutral, "
    "PublicKeyToken=7cec85d7bea7798e";
const std::string THEIR_LIBRARY =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Returns the message, so a caller can look for a part of it. A stream that reads without error
// gives "(accepted)", which holds none of the expected messages and so fails the check. Only
// FormatError is caught: another exception type leaves the function and fails the test.
std::string ExpectFormatError(const std::vector<uint8_t>& bytes) {
    try {
        // Only the reader runs here, without RecordCodec, so a message found this way comes from
        // the stream's structure and not from a mismatch with a C++ record.
        nrbf::NrbfReader::Read(bytes);
    } catch (const FormatError& error) {
        return error.what();
    }
    return "(accepted)";
}

// A best-time record as another writer may emit it: its own library name and
// id, a newer runtime's type names, no comparer, a list whose items array is
// longer than its size, metadata reuse, and a null list.
std::vector<uint8_t> ForeignHighscore() {
    const std::string list = "System.Collections.Generic.List`1[[" + CORE_INT32 + "]]";
    const std::string entry = "HighscoreState+ModeHighscore, " + THEIR_LIBRARY;
    const std::string pair =
        "System.Collections.Generic.KeyValuePair`2[[" + CORE_INT32 + "],[" + entry + "]]";
    const std::string dictionary =
        "System.Collections.Generic.Dictionary`2[[" + CORE_INT32 + "],[" + entry + "]]";
    StreamBuilder s;
    // The library id is 7, and each class record and class-typed member below has to repeat it.
    // The order of ids is free otherwise, but metadata must come before the record that reuses it.
    s.Header().Library(7, THEIR_LIBRARY);
    s.Byte(5).Int32(1).String("HighscoreState+Model").Int32(1).String("modeHighscore").Byte(3);
    // Object 2 is named before it has been read. The members of the root refer forward to objects
    // that follow at the top level, so references can be resolved only after more of the stream is
    // in.
    s.String(dictionary).Int32(7).Reference(2);
    // The dictionary: Version, Comparer (null here), HashSize, KeyValuePairs.
    s.Byte(4).Int32(2).String(dictionary).Int32(4);
    s.String("Version").String("Comparer").String("HashSize").String("KeyValuePairs");
    // Four type bytes are followed by only three details: Int32 for Version, Int32 for HashSize
    // and a class name for the pairs. The Comparer is declared as a plain object (2), which has no
    // detail, so a reader that expected one for it would be out of step from here on.
    s.Byte(0).Byte(2).Byte(0).Byte(3).Byte(8).Byte(8).String(pair + "[]");
    s.Int32(9).Null().Int32(7).Reference(3);
    // The pairs array with two pairs written in place.
    s.Byte(7).Int32(3).Byte(0).Int32(1).Int32(2).Byte(3).String(pair);
    // The pair is a value type, so it stands inside the array under a negative id instead of
    // behind a reference. Its layout is given once, and the second pair names -4 as its metadata.
    s.Byte(4).Int32(-4).String(pair).Int32(2).String("key").String("value").Byte(0).Byte(4);
    s.Byte(8).String("HighscoreState+ModeHighscore").Int32(7);
    s.Int32(5).Reference(10);
    // Both numbers are -4: the first is the pair's own id, the second the metadata it reuses. The
    // repeated negative id must not count as a duplicate object.
    s.Byte(1).Int32(-4).Int32(-4).Int32(9).Reference(11);
    // The entries: the second reuses the first's metadata.
    s.Byte(5).Int32(10).String("HighscoreState+ModeHighscore").Int32(2).String("modeId");
    s.String("highscores").Byte(0).Byte(3).Byte(8).String(list).Int32(7);
    s.Int32(5).Reference(12);
    // Object 11 takes its layout from object 10, so just its values follow: modeId 9 and a null
    // where the list would be.
    s.Byte(1).Int32(11).Int32(10).Int32(9).Null();
    s.Byte(4).Int32(12).String(list).Int32(3).String("_items").String("_size").String("_version");
    s.Byte(7).Byte(0).Byte(0).Byte(8).Byte(8).Byte(8).Reference(13).Int32(2).Int32(5);
    // Four items are stored but _size above is 2, so the list is 300, 120 and the two zeros are
    // spare capacity that must not turn into scores.
    s.Byte(15).Int32(13).Int32(4).Byte(8).Int32(300).Int32(120).Int32(0).Int32(0);
    s.End();
    return s.bytes;
}

// Decodes the hand-built stream through the same call that reads the game's own saves. It shows
// that library ids, assembly versions and the presence of a comparer may differ without changing
// the result.
TEST(NrbfReader, ReadsWhatAnotherWriterOfTheSameClassesEmits) {
    auto model = RecordCodec::Decode<HighscoreState::Model>(ForeignHighscore());
    ASSERT_TRUE(model);
    ASSERT_EQ(model->modeHighscore.size(), 2u);
    EXPECT_EQ(model->modeHighscore[5].highscores, (std::vector<int32_t>{300, 120}));
    EXPECT_EQ(model->modeHighscore[9].modeId, 9);
    EXPECT_TRUE(model->modeHighscore[9].highscores.empty());  // a null list reads as empty
}

// .NET leaves KeyValuePairs out when a dictionary has never had a bucket, so the missing member
// has to read as no entries and not as an error.
TEST(NrbfReader, ReadsAnEmptyDictionaryWithoutPairs) {
    const std::string dictionary = "System.Collections.Generic.Dictionary`2[[" + INT32 +
                                   "],[SudokuGame, " + THEIR_LIBRARY + "]]";
    StreamBuilder s;
    s.Header().Library(2, THEIR_LIBRARY);
    s.Byte(5).Int32(1).String("BoardState+Model").Int32(1).String("boards").Byte(3);
    s.String(dictionary).Int32(2).Reference(3);
    // Just two members, Version and HashSize, both zero. Comparer is absent as well, which differs
    // from the null Comparer in ForeignHighscore.
    s.Byte(4).Int32(3).String(dictionary).Int32(2).String("Version").String("HashSize");
    s.Byte(0).Byte(0).Byte(8).Byte(8).Int32(0).Int32(0).End();
    auto model = RecordCodec::Decode<BoardState::Model>(s.bytes);
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->boards.empty());
}

// A grid of marks with runs of nulls, rank 2 with x outermost.
struct Marks {
    // Each cell holds its list by value, so a null cell in the stream can only become an empty
    // list, and a list that many cells refer to is copied for each of them.
    Grid<std::vector<int32_t>> cells;
};

}  // namespace

// The specialization needs a namespace that encloses record, so the unnamed namespace is closed
// before it and opened again later. It must also stand before the first Decode of Marks, which
// would otherwise use the primary template.
template <>
struct record::Record<Marks> {
    static constexpr const char* NAME = "Marks";
    static auto Fields() { return std::tuple{Field("cells", &Marks::cells)}; }
};

// A node that may refer to another: the shape a cycle needs.
struct Node {
    int32_t value = 0;
    // A null pointer ends the chain. Two nodes that point at each other would keep one another
    // alive for good, since shared_ptr counts never fall to zero in a cycle.
    std::shared_ptr<Node> next;
};

template <>
struct record::Record<Node> {
    static constexpr const char* NAME = "Node";
    static auto Fields() {
        // The names are those in the streams, and they also show up in error messages, such as
        // Node.next in the test of wrong types.
        return std::tuple{Field("value", &Node::value), Field("next", &Node::next)};
    }
};

// Two value types that .NET writes in place, one after the other.
struct Span {
    int32_t start = 0;
    int32_t length = 0;
};
// Its values take five bytes in the stream, one for the bool and four for the int, against eight
// for Span. Reading one with the other's layout therefore shifts what follows as well as giving
// wrong values.
struct Flag {
    bool on = false;
    int32_t level = 0;
};
// Two members of the same class are needed, so that the second can reuse metadata under an id that
// Span has used too.
struct Holder {
    Span span;
    Flag flag;
    Flag again;
};

template <>
struct record::Record<Span> {
    static constexpr const char* NAME = "Span";
    static auto Fields() {
        return std::tuple{Field("start", &Span::start), Field("length", &Span::length)};
    }
};
template <>
struct record::Record<Flag> {
    static constexpr const char* NAME = "Flag";
    static auto Fields() {
        return std::tuple{Field("on", &Flag::on), Field("level", &Flag::level)};
    }
};
template <>
struct record::Record<Holder> {
    static constexpr const char* NAME = "Holder";
    static auto Fields() {
        // The order matches the declaration, and the test stream writes the three values in this
        // order as well.
        return std::tuple{Field("span", &Holder::span), Field("flag", &Holder::flag),
                          Field("again", &Holder::again)};
    }
};

namespace {

// .NET gives value types written in place the next id negated, so two in a
// row share it; a later object of either class refers to the id as its
// metadata, and only the declared member type says which class it means.
TEST(NrbfReader, ValueTypesInPlaceUnderOneIdEachKeepTheirOwnClass) {
    StreamBuilder s;
    s.Header().Library(2, THEIR_LIBRARY);
    s.Byte(5).Int32(1).String("Holder").Int32(3).String("span").String("flag").String("again");
    // Each of the three members is declared as a class (4) and carries a class name with its
    // library id. These declared names are what later tells the two layouts under -3 apart.
    s.Byte(4).Byte(4).Byte(4).String("Span").Int32(2).String("Flag").Int32(2).String("Flag");
    s.Int32(2).Int32(2);
    s.Byte(5).Int32(-3).String("Span").Int32(2).String("start").String("length").Byte(0).Byte(0);
    s.Byte(8).Byte(8).Int32(2).Int32(40).Int32(7);
    // The same id, -3, now introduces Flag. The reader has to keep both layouts: rejecting the
    // second as a duplicate would refuse a valid stream, and overwriting the first would lose
    // Span.
    s.Byte(5).Int32(-3).String("Flag").Int32(2).String("on").String("level").Byte(0).Byte(0);
    s.Byte(1).Byte(8).Int32(2).Byte(1).Int32(9);
    // Metadata -3 could be Span or Flag, and the member "again" is declared as Flag, so one bool
    // byte and one int follow: false and 11. Taken as Span, the record would need eight bytes
    // where only five remain before the end record.
    s.Byte(1).Int32(-4).Int32(-3).Byte(0).Int32(11);
    s.End();
    auto holder = RecordCodec::Decode<Holder>(s.bytes);
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->span.start, 40);
    EXPECT_EQ(holder->span.length, 7);
    EXPECT_TRUE(holder->flag.on);
    EXPECT_EQ(holder->flag.level, 9);
    EXPECT_FALSE(holder->again.on);
    EXPECT_EQ(holder->again.level, 11);
    // Without a declared class, the shared id cannot be resolved: refused.
    StreamBuilder untyped = s;
    // Drops the one-byte end record, so that a further object can be added before the stream is
    // closed again.
    untyped.bytes.pop_back();
    // This object stands at the top level, where no member declares its class, so nothing can
    // choose between the two layouts of -3.
    untyped.Byte(1).Int32(5).Int32(-3).Byte(0).Int32(1).End();
    EXPECT_NE(ExpectFormatError(untyped.bytes).find("names several classes"), std::string::npos)
        << ExpectFormatError(untyped.bytes);
}

TEST(NrbfReader, EveryObjectKeptIsChargedAgainstTheRecordsSize) {
    // Nine bytes per object of a class without members; each takes far more
    // than that once read, on 32-bit platforms too, where objects are smaller.
    StreamBuilder s;
    s.Header().Library(2, THEIR_LIBRARY).IntClass(1, "Empty", {}, 2);
    // Ids 2 to 999999 give 999,998 objects of one type byte and two ints each, about nine
    // megabytes in all. Object 2 and library 2 exist side by side here, so the two kinds of id
    // must not clash.
    for (int32_t id = 2; id < 1000000; ++id) {
        s.Byte(1).Int32(id).Int32(1);
    }
    s.End();
    // The reader itself has to refuse this while it builds the objects; waiting for the decoder
    // would mean that the memory had been used already.
    EXPECT_NE(ExpectFormatError(s.bytes).find("more values than its size allows"),
              std::string::npos)
        << ExpectFormatError(s.bytes);
}

TEST(NrbfReader, NamesMustBeUtf8AndTheJsonEscapesEveryControlCharacter) {
    // Four ways to be invalid: a byte that never occurs in UTF-8, an overlong form of a slash, an
    // encoded surrogate, and a three-byte character cut after two. A check of lead bytes alone
    // would miss the middle two.
    for (const std::string& bad : {std::string("a\xff"), std::string("\xc0\xaf"),
                                   std::string("\xed\xa0\x80"), std::string("\xe2\x82")}) {
        StreamBuilder member;
        member.Header().Library(2, "x").IntClass(1, "A", {bad}, 2).Int32(1).End();
        EXPECT_NE(ExpectFormatError(member.bytes).find("member name is not valid UTF-8"),
                  std::string::npos)
            << ExpectFormatError(member.bytes);
        StreamBuilder type;
        // The same bytes as a class name. The message differs, so the test proves that both places
        // are checked.
        type.Header().Library(2, "x").IntClass(1, bad, {"a"}, 2).Int32(1).End();
        EXPECT_NE(ExpectFormatError(type.bytes).find("class name is not valid UTF-8"),
                  std::string::npos);
    }
    StreamBuilder s;
    s.Header().Library(2, "x");
    // JSON itself demands escapes only below U+0020 and for the quote and the backslash. The
    // delete character and U+0085 are expected as escapes too, while the euro sign stays as its
    // UTF-8 bytes.
    s.IntClass(1, "A", {"tab\tdel\x7f", "c1\xc2\x85", "\xe2\x82\xac\"q\"\\"}, 2);
    s.Int32(1).Int32(2).Int32(3).End();
    std::string json = RecordJson::Render(nrbf::NrbfReader::Read(s.bytes), s.bytes.size());
    EXPECT_EQ(json,
              "{\n  \"tab\\u0009del\\u007f\": 1,\n  \"c1\\u0085\": 2,\n"
              "  \"\xe2\x82\xac\\\"q\\\"\\\\\": 3\n}");
}

// What a general BinaryFormatter stream holds besides classes and primitive
// arrays: strings, object arrays and string arrays, with references back to
// strings already read.
TEST(NrbfReader, ReadsStringsAndArraysOfObjectsAndStrings) {
    StreamBuilder s;
    s.Header().Library(2, THEIR_LIBRARY);
    s.Byte(5).Int32(1).String("Note").Int32(3).String("title").String("tags").String("mixed");
    // String, string array and object array are types without further detail, so the library id
    // follows the three type bytes directly.
    s.Byte(1).Byte(6).Byte(5).Int32(2);
    s.Byte(6).Int32(3).String("Pizza \xe2\x80\x9cMargherita\xe2\x80\x9d");
    s.Reference(4).Reference(5);
    // Four items: a new string with id 6, a reference back to the title, a null, and a new string
    // on the next line. The strings inside the array get ids of their own, which the object array
    // then uses.
    s.Byte(17).Int32(4).Int32(4).Byte(6).Int32(6).String("cheese").Reference(3).Null();
    s.Byte(6).Int32(7).String("line\nbreak");
    // An item of an object array has no declared type, so 42 brings its own type byte. One number,
    // one reference and a null run of two fill the four places.
    s.Byte(16).Int32(5).Int32(4).Byte(8).Byte(8).Int32(42).Reference(6).Byte(13).Byte(2);
    s.End();
    std::string json = RecordJson::Render(nrbf::NrbfReader::Read(s.bytes), s.bytes.size());
    EXPECT_EQ(json,
              "{\n  \"title\": \"Pizza \xe2\x80\x9cMargherita\xe2\x80\x9d\",\n"
              "  \"tags\": [\"cheese\", \"Pizza \xe2\x80\x9cMargherita\xe2\x80\x9d\", null, "
              "\"line\\u000abreak\"],\n"
              "  \"mixed\": [42, \"cheese\", null, null]\n}");
    // A string where the game expects a record is refused by name.
    try {
        // The stream is well formed and declares next as a Node, yet the value is a string record.
        // The refusal must therefore look at the object found and not only at the declared type.
        RecordCodec::Decode<Node>(StreamBuilder()
                                      .Header()
                                      .Library(2, "x")
                                      .Byte(5)
                                      .Int32(1)
                                      .String("Node")
                                      .Int32(1)
                                      .String("next")
                                      .Byte(4)
                                      .String("Node")
                                      .Int32(2)
                                      .Int32(2)
                                      .Byte(6)
                                      .Int32(2)
                                      .String("x")
                                      .End()
                                      .bytes);
        ADD_FAILURE() << "accepted";
    } catch (const FormatError& error) {
        EXPECT_NE(std::string(error.what()).find("found a string"), std::string::npos)
            << error.what();
    }
}

TEST(NrbfReader, ExpandsNullRunsOfAGridInStorageOrder) {
    const std::string list = "System.Collections.Generic.List`1[[" + INT32 + "]]";
    StreamBuilder s;
    s.Header().Library(2, THEIR_LIBRARY);
    s.Byte(5).Int32(1).String("Marks").Int32(1).String("cells").Byte(3).String(list + "[,]");
    s.Int32(2).Reference(3);
    // 2 x 3 cells: (0,0) null, (0,1) null, (0,2) a list, (1,0)..(1,2) null.
    s.Byte(7).Int32(3).Byte(2).Int32(2).Int32(2).Int32(3).Byte(3).String(list);
    // Both forms of a null run are used, one with a byte as its count and one with an int. 2
    // nulls, 1 reference and 3 nulls make the 6 cells, and the reference at index 2 is cell (0,2),
    // since y runs fastest.
    s.Byte(13).Byte(2).Reference(4).Byte(14).Int32(3);
    s.Byte(4).Int32(4).String(list).Int32(3).String("_items").String("_size").String("_version");
    s.Byte(7).Byte(0).Byte(0).Byte(8).Byte(8).Byte(8).Reference(5).Int32(1).Int32(1);
    s.Byte(15).Int32(5).Int32(1).Byte(8).Int32(6).End();
    auto marks = RecordCodec::Decode<Marks>(s.bytes);
    ASSERT_TRUE(marks);
    // The sides differ on purpose: a reader that swapped the axes would give 3 by 2 and fail here
    // before any cell is looked at.
    ASSERT_EQ(marks->cells.Width(), 2);
    ASSERT_EQ(marks->cells.Height(), 3);
    EXPECT_EQ(marks->cells(0, 2), (std::vector<int32_t>{6}));
    EXPECT_TRUE(marks->cells(0, 1).empty());
    EXPECT_TRUE(marks->cells(1, 0).empty());
}

TEST(NrbfReader, EveryTruncationOfAStoredRecordFailsCleanly) {
    std::vector<uint8_t> whole = RecordCodec::Encode(records::Board4x4());
    // Starts with no bytes at all and stops one byte short of the whole record. Each prefix must
    // throw FormatError; a crash, another exception or a partly filled model would fail the test.
    for (size_t size = 0; size < whole.size(); ++size) {
        std::vector<uint8_t> part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_THROW(RecordCodec::Decode<BoardState::Model>(part), FormatError) << size;
    }
}

// Builds a chain in which each node is written inside the one before it, so depth in the stream is
// depth in the reader. Every node repeats its full metadata.
std::vector<uint8_t> Nested(int depth) {
    StreamBuilder s;
    s.Header().Library(2, THEIR_LIBRARY);
    for (int i = 0; i < depth; ++i) {
        s.Byte(5).Int32(i + 1).String("Node").Int32(1).String("next").Byte(4).String("Node");
        // The first 2 is the library of the member's class, the second that of the node itself.
        s.Int32(2).Int32(2);
    }
    // One null closes the whole chain: a class record has no end mark and is complete once its
    // last member is read.
    s.Null().End();
    return s.bytes;
}

TEST(NrbfReader, RejectsHostileStreamsWithAMessage) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        // Only a part of the full message, as it is searched for and not compared.
        const char* message;
    };
    const std::string list = "System.Collections.Generic.List`1[[" + INT32 + "]]";
    // Several cases aim at arithmetic. 65536 x 65536 cells is 2^32, which wraps to 0 in 32 bits; a
    // grid of 0x7fffffff x 0 has no cells but is still refused. The endless string length has five
    // bytes with the continuation bit set, though an Int32 in groups of seven bits needs at most
    // five bytes. Cases without End break off where the reader should already have given up, so a
    // later failure would show another message.
    std::vector<Case> cases = {
        {"empty", {}, "truncated stream"},
        {"no header", StreamBuilder().End().bytes, "does not begin with a header"},
        {"version 2", StreamBuilder().Byte(0).Int32(1).Int32(-1).Int32(2).Int32(0).End().bytes,
         "unsupported format version 2.0"},
        {"no end", StreamBuilder().Header().Library(2, "x").bytes, "truncated stream"},
        {"unknown record", StreamBuilder().Header().Byte(0x33).bytes, "unexpected record type 51"},
        {"class without member types",
         StreamBuilder()
             .Header()
             .Library(2, "x")
             .Byte(3)
             .Int32(1)
             .String("A")
             .Int32(0)
             .Int32(2)
             .End()
             .bytes,
         "record type 3 (a class without member types) cannot be read without the class's "
         "definition"},
        {"root missing",
         StreamBuilder().Header(5).Library(2, "x").IntClass(1, "A", {"a"}, 2).Int32(1).End().bytes,
         "root object 5 is missing"},
        {"huge primitive array",
         StreamBuilder().Header().Byte(15).Int32(1).Int32(0x7fffffff).Byte(8).bytes,
         "truncated stream"},
        {"negative length", StreamBuilder().Header().Byte(15).Int32(1).Int32(-1).Byte(8).bytes,
         "negative array length"},
        {"huge grid of nulls",
         StreamBuilder()
             .Header()
             .Byte(7)
             .Int32(1)
             .Byte(2)
             .Int32(2)
             .Int32(65536)
             .Int32(65536)
             .Byte(3)
             .String(list)
             .Byte(14)
             .Int32(0x7fffffff)
             .End()
             .bytes,
         "more values than its size allows"},
        {"empty grid with a huge dimension",
         StreamBuilder()
             .Header()
             .Byte(7)
             .Int32(1)
             .Byte(2)
             .Int32(2)
             .Int32(0x7fffffff)
             .Int32(0)
             .Byte(0)
             .Byte(8)
             .End()
             .bytes,
         "more values than its size allows"},
        {"null run overrun",
         StreamBuilder()
             .Header()
             .Byte(7)
             .Int32(1)
             .Byte(0)
             .Int32(1)
             .Int32(3)
             .Byte(3)
             .String(list)
             .Byte(13)
             .Byte(4)
             .End()
             .bytes,
         "null run of 4 overruns the array"},
        {"huge member count",
         StreamBuilder()
             .Header()
             .Library(2, "x")
             .Byte(5)
             .Int32(1)
             .String("A")
             .Int32(0x40000000)
             .bytes,
         "truncated stream"},
        {"string longer than stream",
         StreamBuilder().Header().Byte(12).Int32(2).Byte(0xff).Byte(0x7f).bytes,
         "truncated stream"},
        {"endless string length",
         StreamBuilder()
             .Header()
             .Byte(12)
             .Int32(2)
             .Byte(0xff)
             .Byte(0xff)
             .Byte(0xff)
             .Byte(0xff)
             .Byte(0xff)
             .Byte(0x01)
             .bytes,
         "string length is too long"},
        {"dangling reference",
         StreamBuilder()
             .Header()
             .Library(2, "x")
             .Byte(5)
             .Int32(1)
             .String("N")
             .Int32(1)
             .String("next")
             .Byte(4)
             .String("N")
             .Int32(2)
             .Int32(2)
             .Reference(7)
             .End()
             .bytes,
         "reference to unknown object 7"},
        {"duplicate id",
         StreamBuilder()
             .Header()
             .Library(2, "x")
             .IntClass(1, "A", {"a"}, 2)
             .Int32(1)
             .IntClass(1, "B", {"b"}, 2)
             .Int32(2)
             .End()
             .bytes,
         "duplicate object id 1"},
        {"duplicate library", StreamBuilder().Header().Library(2, "x").Library(2, "y").End().bytes,
         "duplicate library id 2"},
        {"unknown library",
         StreamBuilder().Header().IntClass(1, "A", {"a"}, 9).Int32(1).End().bytes,
         "library 9 is unknown"},
        {"unknown metadata", StreamBuilder().Header().Byte(1).Int32(1).Int32(42).End().bytes,
         "class metadata 42 is unknown"},
        {"unknown member type",
         StreamBuilder()
             .Header()
             .Library(2, "x")
             .Byte(5)
             .Int32(1)
             .String("A")
             .Int32(1)
             .String("a")
             .Byte(9)
             .bytes,
         "unknown member type 9"},
        {"char primitive", StreamBuilder().Header().Byte(15).Int32(1).Int32(1).Byte(3).bytes,
         "unsupported primitive type 3"},
        {"null run as member",
         StreamBuilder()
             .Header()
             .Library(2, "x")
             .Byte(5)
             .Int32(1)
             .String("N")
             .Int32(1)
             .String("next")
             .Byte(4)
             .String("N")
             .Int32(2)
             .Int32(2)
             .Byte(13)
             .Byte(2)
             .bytes,
         "null run outside an array"},
        {"deep nesting", Nested(40), "records nested too deeply"},
        {"rank 9", StreamBuilder().Header().Byte(7).Int32(1).Byte(2).Int32(9).bytes,
         "unsupported array rank 9"},
        {"offset array", StreamBuilder().Header().Byte(7).Int32(1).Byte(3).bytes,
         "unsupported array type 3"},
    };
    for (const Case& c : cases) {
        // The message must be the expected one, since nearly any broken stream fails somehow. The
        // stream is read a second time only to print what came instead.
        EXPECT_NE(ExpectFormatError(c.bytes).find(c.message), std::string::npos)
            << c.name << ": " << ExpectFormatError(c.bytes);
    }
}

// The counterpart to the deep nesting case: 20 levels pass and 40 are refused, so the limit lies
// between the two.
TEST(NrbfReader, ModerateNestingIsFine) {
    EXPECT_NO_THROW(nrbf::NrbfReader::Read(Nested(20)));
}

TEST(RecordCodec, CyclesAndWrongTypesFailWithAMessage) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    // Writes a node up to its library id. The caller must add the two values next, first the int
    // and then a record for next, or the stream is out of step.
    auto node = [](StreamBuilder& s, int32_t id) {
        s.Byte(5)
            .Int32(id)
            .String("Node")
            .Int32(2)
            .String("value")
            .String("next")
            .Byte(0)
            .Byte(4)
            .Byte(8)
            .String("Node")
            .Int32(2)
            .Int32(2);
    };
    StreamBuilder self;
    self.Header().Library(2, THEIR_LIBRARY);
    node(self, 1);
    // The value is 1 and next refers to object 1, the node being written.
    self.Int32(1).Reference(1).End();
    StreamBuilder loop;
    loop.Header().Library(2, THEIR_LIBRARY);
    node(loop, 1);
    loop.Int32(1).Reference(3);
    // Object 3 borrows the layout of object 1 and points back to it, so the cycle 1, 3, 1 is seen
    // only by a check that follows the whole path and not just the direct parent.
    loop.Byte(1).Int32(3).Int32(1).Int32(2).Reference(1).End();
    StreamBuilder wrong;
    wrong.Header().Library(2, THEIR_LIBRARY);
    // Here next is declared as an Int32 with the value 5, so the stream is consistent in itself
    // and disagrees only with the C++ record.
    wrong.Byte(5)
        .Int32(1)
        .String("Node")
        .Int32(2)
        .String("value")
        .String("next")
        .Byte(0)
        .Byte(0)
        .Byte(8)
        .Byte(8)
        .Int32(2)
        .Int32(1)
        .Int32(5)
        .End();
    StreamBuilder boolean;
    boolean.Header().Library(2, THEIR_LIBRARY);
    // A bool takes one byte. Accepting it as an int would hide that the class differs, so the
    // primitive type has to match exactly.
    boolean.Byte(5)
        .Int32(1)
        .String("Node")
        .Int32(1)
        .String("value")
        .Byte(0)
        .Byte(1)
        .Int32(2)
        .Byte(1)
        .End();
    std::vector<Case> cases = {
        {"self reference", self.bytes, "contains itself"},
        {"loop of two", loop.bytes, "contains itself"},
        {"int for a record", wrong.bytes, "Node.next: expected Node, found a primitive"},
        {"bool for an int", boolean.bytes,
         "Node.value: expected Int32, found a primitive of type 1"},
    };
    for (const Case& c : cases) {
        try {
            RecordCodec::Decode<Node>(c.bytes);
            ADD_FAILURE() << c.name << " accepted";
        } catch (const FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
    // The inspector's view guards against the same cycle.
    EXPECT_THROW(RecordJson::Render(nrbf::NrbfReader::Read(self.bytes), self.bytes.size()),
                 FormatError);
}

TEST(RecordCodec, SharedObjectsCannotMultiplyIntoHugeRecords) {
    // One list of 4000 items referred to by every cell of a 300 x 300 grid:
    // small bytes, 360 million values once copied.
    const std::string list = "System.Collections.Generic.List`1[[" + INT32 + "]]";
    StreamBuilder s;
    s.Header().Library(2, THEIR_LIBRARY);
    s.Byte(5).Int32(1).String("Marks").Int32(1).String("cells").Byte(3).String(list + "[,]");
    s.Int32(2).Reference(3);
    s.Byte(7).Int32(3).Byte(2).Int32(2).Int32(300).Int32(300).Byte(3).String(list);
    // 90,000 references of five bytes are about 450 kB, and the list adds some 16 kB. As four-byte
    // ints the copies would take 1.44 GB.
    for (int i = 0; i < 300 * 300; ++i) {
        s.Reference(4);
    }
    s.Byte(4).Int32(4).String(list).Int32(3).String("_items").String("_size").String("_version");
    s.Byte(7).Byte(0).Byte(0).Byte(8).Byte(8).Byte(8).Reference(5).Int32(4000).Int32(1);
    s.Byte(15).Int32(5).Int32(4000).Byte(8);
    for (int i = 0; i < 4000; ++i) {
        s.Int32(i);
    }
    s.End();
    try {
        // Grid cells own their vectors, so the growth happens while decoding, and the refusal has
        // to come before the copies are made.
        RecordCodec::Decode<Marks>(s.bytes);
        ADD_FAILURE() << "accepted";
    } catch (const FormatError& error) {
        EXPECT_NE(std::string(error.what()).find("more values than its size allows"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
