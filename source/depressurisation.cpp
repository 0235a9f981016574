#include "source/depressurisation.h"

#include <cmath>
#include <initializer_list>

namespace gasdisp {
namespace {

bool allFinite(std::initializer_list<double> values) {
    for (const double v : values) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

} // namespace

double decayConstant(const DepressurisationModel& m) {
    return kDischargeCoefficient * m.AREAVOL * m.GASFACTOR * m.KFACTOR * m.CHOKEFACTOR *
           m.TEMPFACTOR;
}

bool CALFUN(DepressurisationModel& model) {
    const double k = model.KRATIO;
    const double p0 = model.PINIT;
    const double v = model.VESSELVOL;
    const double mw = model.GASMW;
    const double t0 = model.TINIT;

    // Work on a copy so that a failure leaves the last good factors in place.
    DepressurisationModel m = model;
    m.WINIT = p0 * v * mw / (kGasConstant * t0);
    m.EXPA = (k + 1.0) / (2.0 * k - 2.0);
    m.EXPB = (k - 1.0) / k;
    m.EXPC = (1.0 - k) / (2.0 * k);
    m.AREAVOL = model.LEAKAREA / v;
    m.GASFACTOR = std::pow(kGcTimesGasConstant / mw, 0.5);
    m.KFACTOR = std::pow(k, 1.5) * ((k - 1.0) / (2.0 * k));
    m.CHOKEFACTOR = std::pow(2.0 / (k + 1.0), m.EXPA);
    m.PINITEXP = std::pow(p0, m.EXPB);
    m.TEMPFACTOR = std::pow(t0 / m.PINITEXP, 0.5);
    const double x = decayConstant(m);
    m.TDEP = (std::pow(kEndPressure, m.EXPC) - std::pow(p0, m.EXPC)) / x;
    m.TEND = t0 * std::pow(kEndPressure / p0, m.EXPB);
    m.WEND = kEndPressure * v * mw / (kGasConstant * m.TEND);

    if (!allFinite({m.WINIT, m.EXPA, m.EXPB, m.EXPC, m.AREAVOL, m.GASFACTOR, m.KFACTOR,
                    m.CHOKEFACTOR, m.PINITEXP, m.TEMPFACTOR, x, m.TDEP, m.TEND, m.WEND})) {
        return false;
    }
    model = m;
    return true;
}

bool stateAtElapsedTime(DepressurisationModel& model, double t) {
    const double x = decayConstant(model);
    const double p = std::pow(std::pow(model.PINIT, model.EXPC) + x * t, 1.0 / model.EXPC);
    const double temperature = model.TINIT * std::pow(p / model.PINIT, model.EXPB);
    const double w = model.GASMW * model.VESSELVOL * p / (kGasConstant * temperature);
    if (!allFinite({p, temperature, w})) {
        return false;
    }
    model.PNOW = p;
    model.TNOW = temperature;
    model.WNOW = w;
    return true;
}

} // namespace gasdisp
