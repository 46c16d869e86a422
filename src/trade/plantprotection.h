#pragma once
#include <QString>
#include <functional>

// The plant-protection products register's check of a sale, as the sales line editors ask it.
// The register's client installs the check; until one is installed nothing is checked and the
// answer says so (NijeProvjereno), never that the sale is allowed.
namespace plantprotection {

enum class Ishod { Dozvoljeno, Odbijeno, NijeProvjereno };

struct Upit {
  QString art;  // the article sold
  QString par;  // the buyer
};

using Provjera = std::function<Ishod(const Upit&)>;

// The register's check; an empty one removes it.
void Postavi(Provjera provjera);
// The company's switch SINKFISIND is 1.
bool Ukljuceno();
// The installed check's answer (it tells the user itself why it refuses); NijeProvjereno
// without one, which is logged.
Ishod Provjeri(const Upit& upit);

}  // namespace plantprotection
