#pragma once
// Depressurisation of a gas vessel through a hole in its wall.
//
// Ideal gas, isentropic expansion of the gas left in the vessel and choked flow through
// the hole for the whole release give a closed-form pressure-time law (the Rasouli and
// Williams source-term model):
//
//   P(t) = (P0^c + X t)^(1/c),  c = (1 - k) / (2k)
//   X    = 0.72 (A/V) (gc R / M)^0.5 k^1.5 ((k - 1) / 2k) (2 / (k + 1))^((k + 1) / (2k - 2))
//          (T0 / P0^((k - 1) / k))^0.5
//
// US customary units throughout: pressures in lbf/sq.ft absolute (psia x 144),
// temperatures in degrees Rankine, volume in cubic ft, hole area in sq.ft, weights in lb,
// times in seconds. Every quantity is a double.

namespace gasdisp {

// ft.lbf per lb-mole per degree Rankine.
inline constexpr double kGasConstant = 1545.0;
// The gravitational conversion constant (32.17 lb.ft/(lbf.s^2)) times the gas constant.
inline constexpr double kGcTimesGasConstant = 49702.65;
inline constexpr double kDischargeCoefficient = 0.72;
// lbf/sq.ft absolute (about 16.2 psia): the vessel counts as empty at this pressure.
inline constexpr double kEndPressure = 2328.0;
inline constexpr double kSquareInchesPerSquareFoot = 144.0;
inline constexpr double kSecondsPerMinute = 60.0;

// The state of the source-term model, owned by the source-model screen. Inputs are filled
// by the screen's validation, factors and end values by CALFUN, the state at an elapsed
// time by stateAtElapsedTime (shared by the results command and the animation: whichever
// ran last leaves its values).
struct DepressurisationModel {
    double KRATIO = 0.0;    // k = cp/cv
    double LEAKAREA = 0.0;  // A, sq.ft
    double VESSELVOL = 0.0; // V, cubic ft
    double PINIT = 0.0;     // P0, lbf/sq.ft absolute
    double GASMW = 0.0;     // M, lb per lb-mole (not rounded)
    double TINIT = 0.0;     // T0, degrees Rankine
    double TELAPSED = 0.0;  // t, s

    double WINIT = 0.0; // lb
    double EXPA = 0.0;
    double EXPB = 0.0;
    double EXPC = 0.0;    // negative for k above 1
    double AREAVOL = 0.0; // 1/ft
    double GASFACTOR = 0.0;
    double KFACTOR = 0.0;
    double CHOKEFACTOR = 0.0;
    double PINITEXP = 0.0;
    double TEMPFACTOR = 0.0;
    double TDEP = 0.0; // s; negative when P0 is already below the end pressure
    double TEND = 0.0; // degrees Rankine
    double WEND = 0.0; // lb

    double PNOW = 0.0; // lbf/sq.ft absolute
    double TNOW = 0.0; // degrees Rankine
    double WNOW = 0.0; // lb
};

// Computes WINIT, the factors, TDEP, TEND and WEND from the inputs. Returns false, leaving
// every factor as it was, when any of them is not a finite number (extreme inputs that
// pass the screen's validation, such as k a hair above 1 or a huge pressure).
bool CALFUN(DepressurisationModel& model);

// The decay constant X of the pressure-time law. It is never stored: every use forms it
// again from the stored factors in the same order, so all uses agree to the last bit.
double decayConstant(const DepressurisationModel& model);

// PNOW, TNOW and WNOW after t seconds, from the factors of the last CALFUN. Returns false,
// leaving them as they were, when any of them is not a finite number.
bool stateAtElapsedTime(DepressurisationModel& model, double t);

} // namespace gasdisp
