#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "partners/reckoning/partner.h"

class DbConnection;

// The outside registers the partner dialog reaches: the business register, the EU VAT-number
// check and the e-invoice services. Their protocols belong to clients of their own; the dialog
// talks to them only through this interface, and its buttons stay disabled while the program
// has no client. The waste register has its client (services/eonto), which the dialog uses
// through the check of sy_utrg.
namespace partner_registers {

class Registers {
 public:
  virtual ~Registers() = default;
  // The business register, for taking an entity over (add mode) or for searching only: the
  // 14 texts of the entity taken over (1 OIB ... 14 e-mail), empty for none.
  virtual QStringList BusinessEntity(bool takeOver) = 0;
  // The EU VAT-number check of the number as typed; the client shows its answer.
  virtual void Vies(const QString& vatId) = 0;
  // The e-invoice intermediary's data of the partner: the first text its e-invoice e-mail.
  virtual QStringList SubjectInformation(const QString& code, const QString& name,
                                         const QString& oib) = 0;
  // The address book of the e-invoice services; the client shows its answer.
  virtual void AmsCheck(const QString& code, const QString& name, const QString& oib,
                        const QString& unit) = 0;
};

// The clients of this run; none until a real client exists (tests put stand-ins here).
struct Clients {
  std::shared_ptr<Registers> registers;
};
Clients& Current();

// An entity taken over from the business register into the partner's fields: OIB, name (the
// short company name), street and house number, country "HR", post code, place and e-mail;
// a missing post code is looked up by the place among the post offices. False (nothing
// changed) when the answer has no OIB.
bool TakeOver(DbConnection& conn, const QStringList& entity, partner::Record* row);

}  // namespace partner_registers
