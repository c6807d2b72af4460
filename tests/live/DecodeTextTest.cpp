// Who sent a decoded text and from which square, on a table of messages as
// WSJT-X and JTDX decode them on the air.
#include <gtest/gtest.h>

#include "live/DecodeText.h"

namespace {

TEST(DecodeTextTest, TheSenderAndItsSquareAreReadFromTheText)
{
    struct Case
    {
        const char* text;
        const char* call;
        const char* grid;
        bool cq;
    };
    const Case cases[] = {
        {"CQ K1ABC FN42", "K1ABC", "FN42", true},
        {"CQ DX K1ABC FN42", "K1ABC", "FN42", true},
        {"CQ NA K1ABC FN42", "K1ABC", "FN42", true},
        {"CQ POTA K1ABC FN42", "K1ABC", "FN42", true},
        {"CQ 280 K1ABC FN42", "K1ABC", "FN42", true},
        {"CQ K1ABC", "K1ABC", "", true},
        {"CQ W1AW FN31", "W1AW", "FN31", true},
        {"W9XYZ K1ABC FN42", "K1ABC", "FN42", false},
        {"W9XYZ K1ABC -15", "K1ABC", "", false},
        {"W9XYZ K1ABC R-09", "K1ABC", "", false},
        {"W9XYZ K1ABC R+02", "K1ABC", "", false},
        {"W9XYZ K1ABC RRR", "K1ABC", "", false},
        // RR73 looks like the square RR73 and never is one here.
        {"W9XYZ K1ABC RR73", "K1ABC", "", false},
        {"W9XYZ K1ABC rr73", "K1ABC", "", false},
        {"W9XYZ K1ABC 73", "K1ABC", "", false},
        // Hashed calls, portable and rover calls.
        {"<PJ4/K1ABC> W9XYZ -11", "W9XYZ", "", false},
        {"W9XYZ <PJ4/K1ABC> FK52", "PJ4/K1ABC", "FK52", false},
        {"W9XYZ <...> RR73", "", "", false},
        {"CQ K1ABC/R FN43", "K1ABC/R", "FN43", true},
        {"CQ G4ABC/P IO91", "G4ABC/P", "IO91", true},
        {"W9XYZ VE3ABC/MM -03", "VE3ABC/MM", "", false},
        // EU VHF contest: a report and serial, then a six-character grid.
        {"K1ABC W9XYZ R 570007 JO22DB", "W9XYZ", "JO22db", false},
        {"K1ABC W9XYZ 570007 JO22db", "W9XYZ", "JO22db", false},
        // Field Day and RTTY Roundup exchanges carry no grid.
        {"K1ABC W9XYZ R 2B EMA", "W9XYZ", "", false},
        {"K1ABC W9XYZ 579 MA", "W9XYZ", "", false},
        // Free text, and what is no message.
        {"TNX BOB 73 GL", "", "", false},
        {"", "", "", false},
        {"CQ", "", "", true},
        {"K1ABC", "", "", false},
        {"CQ DX", "", "", true},
        {"   CQ   K1ABC   FN42  ", "K1ABC", "FN42", true},
        {"W9XYZ K1ABC SS99", "K1ABC", "", false},
        {"W9XYZ K1ABC FN4", "K1ABC", "", false},
        {"W9XYZ K1ABC FN42ZZ", "K1ABC", "", false},
    };
    for (const Case& c : cases) {
        const quorlan::HeardText heard = quorlan::HeardInText(c.text);
        EXPECT_EQ(heard.call, c.call) << '"' << c.text << '"';
        EXPECT_EQ(heard.grid, c.grid) << '"' << c.text << '"';
        EXPECT_EQ(heard.cq, c.cq) << '"' << c.text << '"';
    }
}

} // namespace
