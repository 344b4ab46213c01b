// dxflib reads and writes numbers through the C library, which follows the user's locale once
// the windows have started: for the time of a reading or writing the decimal point is a point.
#pragma once

#include <clocale>
#include <string>

class PunktAlsDezimaltrenner {
  public:
    PunktAlsDezimaltrenner()
    {
        const char *alt = std::setlocale(LC_NUMERIC, nullptr);
        alt_ = alt != nullptr ? alt : "C";
        std::setlocale(LC_NUMERIC, "C");
    }
    ~PunktAlsDezimaltrenner() { std::setlocale(LC_NUMERIC, alt_.c_str()); }
    PunktAlsDezimaltrenner(const PunktAlsDezimaltrenner &) = delete;
    PunktAlsDezimaltrenner &operator=(const PunktAlsDezimaltrenner &) = delete;

  private:
    std::string alt_;
};
