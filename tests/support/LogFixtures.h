// A small log of contacts that the tests of the map share: two bands and a
// third, confirmations by LoTW and by card, a contact on a grid line
// (VUCC_GRIDS FN42,FN43), one without a locator, all made from FN31PR,
// whose square nobody worked.
#pragma once

namespace testing_support {

inline constexpr const char* kSmallLog =
    "Made by hand\n<ADIF_VER:5>3.1.4<EOH>\n"
    "<CALL:4>W1AA<QSO_DATE:8>20240601<BAND:2>6m<MODE:3>FT8<GRIDSQUARE:6>FN42ab"
    "<MY_GRIDSQUARE:6>FN31pr<LOTW_QSL_RCVD:1>Y<EOR>\n"
    "<CALL:4>W1BB<QSO_DATE:8>20240602<BAND:2>6m<MODE:2>CW<GRIDSQUARE:6>FN42ab"
    "<MY_GRIDSQUARE:6>FN31pr<EOR>\n"
    "<CALL:4>W1CC<QSO_DATE:8>20240603<BAND:2>2m<MODE:3>SSB<GRIDSQUARE:6>FN42cd"
    "<MY_GRIDSQUARE:6>FN31pr<QSL_RCVD:1>Y<EOR>\n"
    "<CALL:4>W1DD<QSO_DATE:8>20240604<BAND:2>2m<MODE:2>FM<VUCC_GRIDS:9>FN42,FN43"
    "<MY_GRIDSQUARE:6>FN31pr<EOR>\n"
    "<CALL:4>W1EE<QSO_DATE:8>20240605<BAND:3>20m<MODE:3>FT8<MY_GRIDSQUARE:6>FN31pr<EOR>\n"
    "<CALL:5>DL1FF<QSO_DATE:8>20240606<BAND:3>20m<MODE:3>FT8<GRIDSQUARE:6>JO62qm"
    "<MY_GRIDSQUARE:6>FN31pr<LOTW_QSL_RCVD:1>Y<EOR>\n";

} // namespace testing_support
