// Who sent a decoded message, and from which square, as far as its text
// tells: "CQ K1ABC FN42" and "W9XYZ K1ABC FN42" are K1ABC's from FN42;
// "K1ABC W9XYZ -15", "R-09", "RRR", "RR73" and "73" are W9XYZ's and carry no
// square (RR73 looks like one and never is); a call in angle brackets is
// one the decoder knew by its hash, "<...>" one it did not.
#pragma once

#include <string>
#include <string_view>

namespace quorlan {

struct HeardText
{
    // The sender's call as sent (K1ABC/P, PJ4/K1ABC), upper case; empty
    // where the text names none that can be told.
    std::string call;
    // The square or subsquare it gave (FN42, JO22DB), as sent; empty for
    // none.
    std::string grid;
    // Whether it is calling CQ.
    bool cq = false;
};

HeardText HeardInText(std::string_view text);

// Whether `word` has the form of a call: letters and digits, at least one
// of each, with parts between slashes (PJ4/K1ABC, K1ABC/P), 3 to 13
// characters.
bool LooksLikeCall(std::string_view word);

} // namespace quorlan
