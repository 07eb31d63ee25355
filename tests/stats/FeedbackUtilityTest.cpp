// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/FeedbackUtility.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/LinkOpener.h"

namespace {

// Checks the feedback mail from its wording to the opened link: the subject and body are composed
// from the details, escaped, joined to the address in a mailto link and handed to a link opener. A
// control character or malformed UTF-8 in the text, or an address that could add fields, leaves no
// link, and then nothing is opened. The sample's system text holds spaces, "#", "/", ";" and
// brackets, which would break a link if they were not escaped.
FeedbackUtility::Details Sample() {
    return {"Sudoku Pizzeria", "1.2.3", "LENOVO 20HR",
            "Debian GNU/Linux 12 (bookworm); Linux 6.1.0-18-amd64 #1 SMP x86_64"};
}

TEST(FeedbackUtility, SubjectAndBodyAreTheGamesOwnWords) {
    EXPECT_EQ(FeedbackUtility::Subject(Sample()), "Feedback - Sudoku Pizzeria 1.2.3");
    EXPECT_EQ(FeedbackUtility::Body(Sample()),
              "Hi!\n"
              "I've got a bug to report or some feedback about how to improve this game:\n"
              "(For a bug report, please provide us with the details of the bug and the "
              "circumstances in which it happened)\n"
              "\n\n\n\n\n\n"
              "Device=LENOVO 20HR\n"
              "Operating system=Debian GNU/Linux 12 (bookworm); Linux 6.1.0-18-amd64 #1 SMP "
              "x86_64");
}

TEST(FeedbackUtility, EscapeKeepsOnlyUnreservedCharacters) {
    struct Case {
        const char* text;
        std::optional<std::string> escaped;
    };
    // Other bytes than letters, digits and "-._~" become a percent sign and two capital hex
    // digits, byte by byte in UTF-8. Each kind of line break, "\n", "\r\n" or "\r", becomes one
    // "%0D%0A". Other control characters and malformed UTF-8 give no result at all, rather than a
    // text with parts left out.
    for (const Case& c : {
             Case{"Sudoku Pizzeria", "Sudoku%20Pizzeria"},
             Case{"AZaz09-._~", "AZaz09-._~"},
             Case{"a+b", "a%2Bb"},  // a real plus stays a plus
             Case{"#1 SMP&cc=x?y", "%231%20SMP%26cc%3Dx%3Fy"},
             Case{"%20", "%2520"},
             Case{"I've (1/2)", "I%27ve%20%281%2F2%29"},
             Case{"a\nb", "a%0D%0Ab"},
             Case{"a\r\nb", "a%0D%0Ab"},
             Case{"a\rb", "a%0D%0Ab"},
             Case{"\n\n", "%0D%0A%0D%0A"},
             Case{"caf\xC3\xA9", "caf%C3%A9"},
             Case{"\xF0\x9F\x8D\x95", "%F0%9F%8D%95"},  // a pizza
             Case{"", ""},
             Case{"tab\there", std::nullopt},
             Case{"bell\a", std::nullopt},
             Case{"del\x7F", std::nullopt},
             Case{"next line \xC2\x85", std::nullopt},  // a C1 control
             Case{"\xFF", std::nullopt},
             Case{"\xC3", std::nullopt},          // cut short
             Case{"\xC0\xAF", std::nullopt},      // overlong "/"
             Case{"\xED\xA0\x80", std::nullopt},  // a surrogate
         }) {
        EXPECT_EQ(FeedbackUtility::EscapeURL(c.text), c.escaped) << c.text;
    }
    // The length is given because the text would otherwise end at its zero byte and the check
    // would see only "nul".
    EXPECT_EQ(FeedbackUtility::EscapeURL(std::string("nul\0", 4)), std::nullopt);
}

TEST(FeedbackUtility, TheLinkHasOneSubjectAndOneBodyWhateverTheSystemSays) {
    const std::optional<std::string> link =
        FeedbackUtility::FeedbackLink("feedback@example.org", Sample());
    ASSERT_TRUE(link);
    const std::string expectedStart =
        "mailto:feedback@example.org?subject=Feedback%20-%20Sudoku%20Pizzeria%201.2.3&body=Hi%21"
        "%0D%0AI%27ve%20got%20a%20bug";
    EXPECT_EQ(link->substr(0, expectedStart.size()), expectedStart);
    // The "=" signs of the body are escaped as %3D, so they cannot be taken for the one that
    // separates a field from its value.
    const std::string expectedEnd =
        "%29%0D%0A%0D%0A%0D%0A%0D%0A%0D%0A%0D%0A%0D%0ADevice%3DLENOVO%2020HR%0D%0AOperating%20"
        "system%3DDebian%20GNU%2FLinux%2012%20%28bookworm%29%3B%20Linux%206.1.0-18-amd64%20%231%"
        "20SMP%20x86_64";
    EXPECT_EQ(link->substr(link->size() - expectedEnd.size()), expectedEnd);
    // The first and last positions agree only if the character occurs once at most, and the start
    // checked above already contains one of each.
    EXPECT_EQ(link->find('?'), link->rfind('?'));
    EXPECT_EQ(link->find('&'), link->rfind('&'));
    // A bare "#" would begin a fragment and cut the body off at "#1 SMP"; a bare "+" is read as a
    // space by some programs.
    EXPECT_EQ(link->find('#'), std::string::npos);
    EXPECT_EQ(link->find('+'), std::string::npos);
    EXPECT_TRUE(platform::LinkOpener::IsAllowed(*link));
}

TEST(FeedbackUtility, RefusesAnAddressThatCarriesMore) {
    // The first two have no "@". The others carry a character that would start another field,
    // split the address or end the line.
    for (const char* address :
         {"", "nobody", "a@b.org?cc=x@y.org", "a@b.org&body=x", "a b@c.org", "a@b.org\n"}) {
        EXPECT_EQ(FeedbackUtility::FeedbackLink(address, Sample()), std::nullopt) << address;
    }
    // A dot, a plus and a subdomain are ordinary parts of an address and must not be refused.
    EXPECT_TRUE(FeedbackUtility::FeedbackLink("first.last+games@mail.example.org", Sample()));
}

TEST(FeedbackUtility, RequestOpensTheLinkOnceAndSaysWhetherItWent) {
    platform::RecordingLinkOpener opener;
    EXPECT_TRUE(FeedbackUtility::RequestFeedback(opener, "feedback@example.org", Sample()));
    ASSERT_EQ(opener.opened.size(), 1u);
    // An empty optional differs from any string, so this also proves that a link could be built.
    EXPECT_EQ(opener.opened[0], FeedbackUtility::FeedbackLink("feedback@example.org", Sample()));

    FeedbackUtility::Details withControl = Sample();
    // The tab makes the escaping fail, so there is no link to pass on and the request returns
    // false.
    withControl.deviceModel = "Board\tRev 2";
    EXPECT_FALSE(FeedbackUtility::RequestFeedback(opener, "feedback@example.org", withControl));
    EXPECT_EQ(opener.opened.size(), 1u) << "nothing opened";
}

TEST(FeedbackUtility, TheMachinesOwnDetailsAreOneLineEach) {
    const FeedbackUtility::Details d = FeedbackUtility::CurrentDetails("Sudoku Pizzeria", "1.0");
    EXPECT_EQ(d.productName, "Sudoku Pizzeria");
    // The values differ from machine to machine, so only their form is checked.
    for (const std::string& text : {d.deviceModel, d.operatingSystem}) {
        for (char c : text) {
            // Without the cast, bytes of non-ASCII letters could be negative where char is signed,
            // and would fail the comparison.
            EXPECT_GE(static_cast<unsigned char>(c), 0x20) << text;
        }
    }
    EXPECT_TRUE(FeedbackUtility::FeedbackLink("feedback@example.org", d));
}

}  // namespace
