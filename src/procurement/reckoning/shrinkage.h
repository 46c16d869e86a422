#pragma once

// Shrinkage of a line: kept with the line, outside its price calculation.
namespace shrinkage {

struct Kalo {
  double skalo = 0;  // rate in percent of the quantity
  double kkalo = 0;  // quantity
  double ikalo = 0;  // amount, always typed
};

// The quantity that a changed rate gives: two decimals, whatever the field shows.
double KolicinaIzStope(double rate, double kol);

}  // namespace shrinkage
