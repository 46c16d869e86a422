#include "partners/reckoning/codechange.h"

namespace partner_codechange {

const code_change::Owner& Owner() {
  // A merged partner keeps one delivery address of a code and one account of an IBAN: no
  // unique index tells those rows apart.
  static const code_change::Owner owner{
      "PART",
      "PART_SIF",
      "mp_e_part92",
      QStringLiteral("partnera"),
      QStringLiteral("Partner sa šifrom %1 ne postoji!"),
      QStringLiteral("GREŠKA - stara šifra partnera nije pronađen u datoteci partnera"),
      "PART_CHID_OLDSIF",
      "PART_CHID_NEWSIF",
      {{"DAOT_PAR", "DAOT_SIF"}, {"DZRN_PAR", "DZRN_IBAN"}},
      {}};
  return owner;
}

QString CheckPair(DbConnection& conn, const Pair& pair) {
  return code_change::CheckPair(conn, Owner(), pair);
}

Result Change(DbConnection& conn, const std::vector<Pair>& pairs, const Options& options) {
  return code_change::Change(conn, Owner(), pairs, options);
}

CodeFile ReadCodeFile(DbConnection& conn, const QString& path, const QString& sep) {
  return code_change::ReadCodeFile(conn, Owner(), path, sep);
}

}  // namespace partner_codechange
