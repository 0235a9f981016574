#pragma once
// The source-model screen filled with the worked example: k = 1.4, A = 0.01 sq.ft,
// V = 100 cubic ft, 200 psia, 530 degrees Rankine, M = 29, half a minute.

#include "case/screen_snapshot.h"

namespace gasdisp::testing {

inline SourceScreen workedExampleScreen() {
    SourceScreen s;
    s.Text1 = "1.4";
    s.Text2 = ".01";
    s.Text3 = "100";
    s.Text4 = "200";
    s.Text6 = "530";
    s.TXTMW = "29";
    s.Text8 = ".5";
    return s;
}

} // namespace gasdisp::testing
