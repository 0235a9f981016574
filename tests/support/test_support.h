#pragma once
// What the tests and the benchmarks share (target gasdisp_test_support, namespace
// gasdisp::test_support; plain C++ without GoogleTest or Qt, so the benchmarks link it too):
//
//   recording_port.h   RecordingPort: the one UserPort double. Records every call (PortCall),
//                      answers questions from a script or with their default button.
//                      SilentPort: says nothing, answers No, records nothing.
//   quiet_listener.h   QuietListener: a RunListener that takes nothing; override what you watch.
//   sample_cases.h     The sample cases (ammoniaAtGround(), hotStackSweep(), ...) and the steps
//                      they are built from (continuousLeak(), atHeight(), inWeather(), ...).
//   golden.h           The golden cases under tests/golden, their fixed date and time, and the
//                      comparer that names the first differing line.
//   files.h            ScratchFolder, fileBytes, writeBytes, linesOf.
//
// The desktop tests add their Qt helpers in tests/ui: message_log.h (the message boxes of one
// program, answered without a person), modal_watchdog.h (fails a test, instead of hanging it,
// when a modal dialog opens that no test expects), dispersion_fixture.h (a program with its
// own report folder, typing by control name).

#include "tests/support/files.h"
#include "tests/support/golden.h"
#include "tests/support/quiet_listener.h"
#include "tests/support/recording_port.h"
#include "tests/support/sample_cases.h"
