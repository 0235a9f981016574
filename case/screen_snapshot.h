#pragma once
// What the screens show at the moment of a run: texts exactly as typed and the
// state of every option button. An option pair may have neither option selected,
// so each option is its own flag. The desktop program fills this from its widgets,
// the command line from a case file.

#include <string>

namespace gasdisp {

// FRMLEAKRATE
struct LeakRateScreen {
    bool OPTYES = false; // leak rate known
    bool OPTNO = false;
    bool OPTCONTINUOUS = false;
    bool OPTINSTANTANEOUS = false;
    bool OPTYES2 = false; // find out the leak rate with the source model
    bool OPTNO2 = false;
    std::string TXTLEAKRATE; // kg/h or kg
    std::string TXTMOLWT;
    bool operator==(const LeakRateScreen&) const = default;
};

// FRMSOURCE: input fields and the average leak rate it hands over.
struct SourceScreen {
    std::string Text1;       // k = cp/cv
    std::string Text2;       // leak area, sq.ft
    std::string Text3;       // vessel volume, cubic ft
    std::string Text4;       // pressure, psia
    std::string Text6;       // temperature, degrees Rankine
    std::string TXTMW;       // molecular weight
    std::string Text8;       // duration of release, minutes
    std::string TXTLEAKRATE; // average leak rate, lb/s (an output field)
    bool operator==(const SourceScreen&) const = default;
};

// FRMGASDISPERSION
struct DispersionScreen {
    bool OPTGROUND = false;
    bool OPTHEIGHT = false;
    bool OPTRURALTERRAIN = false;
    bool OPTURBANTERRAIN = false;
    bool OPTYES = false; // stack release
    bool OPTNO = false;
    std::string TXTHEIGHT;
    std::string TXTSTKGASVEL;
    std::string TXTSTKDIA;
    std::string TXTSTKGASTEMP;
    std::string TXTAMBTEMP;
    std::string TXTWIND;
    std::string CMBSTABILITY;
    std::string TXTDISTANCE;
    std::string TXTTIMEC;
    bool operator==(const DispersionScreen&) const = default;
};

struct ScreenSnapshot {
    LeakRateScreen leak;
    SourceScreen source;
    DispersionScreen dispersion;
    bool operator==(const ScreenSnapshot&) const = default;

    bool continuous() const { return leak.OPTCONTINUOUS; }
    bool stackRelease() const { return dispersion.OPTYES; }
};

} // namespace gasdisp
