#pragma once
#include "report/listprintwindow.h"

class Recordset;

// The print of the lines of the partner status view's procurement or sales panel: on every
// page the title, the partner block and the column headings, then one row per line as the
// panel shows them (its order and filter).
class PartnerLinesPrint : public ListPrintWindow {
  Q_OBJECT
 public:
  enum Kind { Procurement, Sales };
  // The partner of the page top: code, name, street, post code, place, telephone.
  struct Partner {
    QString sif, naz, uli, ptt, mje, tel;
    static Partner Of(Recordset& prsPART);
  };

  PartnerLinesPrint(Kind kind, const ListPrintSettings& settings, const Partner& partner,
                    Recordset& lines, QWidget* parent = nullptr);
  ~PartnerLinesPrint() override;

  // The title, partner block and headings at the top of every page; before startDoc.
  static void InstallPageTop(ReportDocument& doc, Kind kind, const Partner& partner,
                             int borderHeader);
  // One row per visible line, in the recordset's order.
  static void PrintRows(ReportDocument& doc, Kind kind, Recordset& lines, int borderDetails,
                        ReportSheet* side);
  static QStringList Columns(Kind kind);

 protected:
  static void show(Kind kind, Recordset& prsPART, Recordset& lines);
  void setPageTexts() override;
  QStringList sideColumns() const override { return Columns(kind_); }
  void buildList(ReportSheet* side) override;
  QString xlsName() const override;

 private:
  Kind kind_;
  Partner partner_;
  Recordset& lines_;
};

// Procurement lines ("NABAVA ARTIKALA ZA PARTNERA"), landscape.
class mp_i_part913 : public PartnerLinesPrint {
  Q_OBJECT
 public:
  using PartnerLinesPrint::PartnerLinesPrint;
  static void Form_Init(Recordset& prsPART, Recordset& prsTMPT903) {
    show(Procurement, prsPART, prsTMPT903);
  }
};

// Sales lines ("PRODAJA ARTIKALA ZA PARTNERA").
class mp_i_part914 : public PartnerLinesPrint {
  Q_OBJECT
 public:
  using PartnerLinesPrint::PartnerLinesPrint;
  static void Form_Init(Recordset& prsPART, Recordset& prsTMPT904) {
    show(Sales, prsPART, prsTMPT904);
  }
};
