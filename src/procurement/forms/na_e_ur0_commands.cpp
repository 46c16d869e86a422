#include <QApplication>
#include <QPushButton>

#include "codes/sy_util_guards.h"
#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "procurement/documents/procdocument.h"
#include "procurement/documents/proclabels.h"
#include "procurement/documents/procposting.h"
#include "procurement/forms/na_e_ur0.h"
#include "trade/tradedb.h"
#include "ui/formregistry.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"

namespace {

// The right of the general-ledger postings.
constexpr const char* kFinRight = "100000";

bool has(const char* form) {
  return FormRegistry::Current().Has(QLatin1String(form));
}

void run(const char* form, const QVariantList& args) {
  if (has(form)) FormRegistry::Current().Run(QLatin1String(form), args);
}

// The current document's key and date as the called forms take them; the number as a
// single-precision value.
struct Current {
  QString jed, isp, usr, fin;
  float rbr = 0;
  QDate dat;
};
Current current(Recordset& l) {
  const auto f = [&l](const char* name) { return l.Fields(QLatin1String(name)).Value(); };
  return {tradedb::text(f("ZNAB_JED")).trimmed(), tradedb::text(f("ZNAB_ISP")).trimmed(),
          tradedb::text(f("ZNAB_USR")),           tradedb::text(f("ZNAB_FIN")).trimmed(),
          float(tradedb::whole(f("ZNAB_RBR"))),   tradedb::date(f("ZNAB_DAT"))};
}

QVariant object(QObject* o) {
  return QVariant::fromValue(o);
}

}  // namespace

void na_e_ur0::setUpCommands() {
  const bool programske = app().session.settings.TRGPROGDEFLABEL == 1;
  const char* ecij = programske ? "sy_dblabel" : "rk_i_ecij";
  const char* edek = programske ? "sy_dblabeldek" : "rk_i_edek";
  cmdb_isprava_print->setEnabled(has("na_i_kal"));
  cmdb_isprava_ecij->setEnabled(has(ecij));
  cmdb_isprava_edek->setEnabled(has(edek));
  cmdb_isprava_addfin->setEnabled(has("na_k_nab_fin"));
  cmdb_isprava_editfin->setEnabled(has("gk_e_is1"));
  cmdb_isprava_prijemnilist->setEnabled(has("na_k_kal_kal"));
  cmdb_isprava_intrastat->setEnabled(has("na_k_nab_intrastat"));
  cmdb_isprava_intrastat->setVisible(app().session.settings.DCFG_TRG_OBR_MNUVIS == 1);

  PopUpMenu1 = new syLibClsPopUpMenu(this);
  const auto item = [this](const char* key, const char* caption, const char* form = nullptr) {
    PopUpMenu1->AddItem(
        QLatin1String(key), QString::fromUtf8(caption), syLibClsPopUpMenu::Text,
        !form || has(form) ? syLibClsPopUpMenu::Enabled : syLibClsPopUpMenu::Greyed);
  };
  const auto line = [this] { PopUpMenu1->AddItem({}, {}, syLibClsPopUpMenu::Separator); };
  item("add", "&Dodaj novu ispravu [F9]");
  item("edit", "&Ispravi označenu ispravu [F4]");
  item("del", "&Obriši označenu ispravu [F8]");
  line();
  item("view", "&Uvid u označenu ispravu [F3]");
  item("clone", "&Kloniraj označenu ispravu u tekuću poslovnu godinu [F2]");
  line();
  item("napomena", "&Dodaj/ispravi napomenu za označenu ispravu");
  line();
  item("azur_dcij", "&Ažuriraj cijene u cjeniku");
  line();
  item("print", "&Ispiši označenu ispravu [F5]", "na_i_kal");
  line();
  item("print_otkblok", "&Ispiši otkupni blok");
  line();
  item("print_ecij", "&Ispiši etikete cijena za označenu ispravu", ecij);
  item("print_edek", "&Ispiši etikete deklaracija za označenu ispravu", edek);
  if (!programske) {
    line();
    item("print_label_cijena", "&Ispiši etikete cijena - programski definirano", "sy_dblabel");
    item("print_label_deklaracija", "&Ispiši etikete deklaracija - programski definirano",
         "sy_dblabeldek");
  }
  line();
  item("lock", "&Zaključaj označenu ispravu");
  item("unlock", "&Otključaj označenu ispravu");
  line();
  item("addfin", "&Knjiženje isprava u financijsko knjigovodstvo", "na_k_nab_fin");
  item("editfin", "&Ispravak temeljnice knjižene u financijsko knjigovodstvo", "gk_e_is1");
  item("delfin", "&Brisanje temeljnice knjižene u financijsko knjigovodstvo");
  line();
  item("prijemnilist", "&Kreiranje prijemnog lista-kalkulacije iz označene isprave",
       "na_k_kal_kal");
  item("intrastat", "&Kreiranje intrastat isprave iz označene isprave", "na_k_nab_intrastat");
  line();
  item("racun", "&Kreiranje računa iz označene isprave", "na_k_nab_rac");
  item("prezaduzenje", "&Kreiranje prezaduživanja iz označene isprave", "na_k_kal_pre");
  line();
  item("refresh", "&Osvježi tabelu");
  connect(PopUpMenu1, &syLibClsPopUpMenu::ItemClick, this, &na_e_ur0::PopUpMenu1_ItemClick);
}

void na_e_ur0::PopUpMenu1_ItemClick(const QString& key) {
  const bool programske = app().session.settings.TRGPROGDEFLABEL == 1;
  const QHash<QString, std::function<void()>> commands = {
      {"add", [this] { Isprava_Add(); }},
      {"edit", [this] { Isprava_Edit(); }},
      {"view", [this] { Isprava_View(); }},
      {"del", [this] { Isprava_Del(); }},
      {"lock", [this] { Isprava_Stanje(1); }},
      {"unlock", [this] { Isprava_Stanje(0); }},
      {"clone", [this] { Isprava_Kloniraj(0); }},
      {"azur_dcij", [this] { Isprava_AzurDcij(); }},
      {"napomena", [this] { Isprava_Napomena(false); }},
      {"print", [this] { Isprava_Print(); }},
      {"print_otkblok", [this] { Isprava_OtkupniBlok(); }},
      {"print_ecij", [this, programske] { Isprava_Etikete(false, programske); }},
      {"print_edek", [this, programske] { Isprava_Etikete(true, programske); }},
      {"print_label_cijena", [this] { Isprava_Etikete(false, true); }},
      {"print_label_deklaracija", [this] { Isprava_Etikete(true, true); }},
      {"addfin", [this] { Isprava_AddFin(); }},
      {"editfin", [this] { Isprava_EditFin(); }},
      {"delfin", [this] { Isprava_DelFin(); }},
      {"prijemnilist", [this] { Isprava_Izvedena("na_k_kal_kal"); }},
      {"prezaduzenje", [this] { Isprava_Izvedena("na_k_kal_pre"); }},
      {"racun", [this] { Isprava_Izvedena("na_k_nab_rac"); }},
      {"intrastat", [this] { Isprava_Izvedena("na_k_nab_intrastat"); }},
      {"refresh", [this] { Lista_Osvjezi(); }}};
  const auto it = commands.constFind(key);
  if (it != commands.constEnd()) (*it)();
}

void na_e_ur0::Isprava_Print() {
  Recordset& l = *list_;
  if (!Postoji() || !has("na_i_kal")) return;
  const Current d = current(l);
  run("na_i_kal", {d.jed, d.isp, d.rbr, d.rbr});
  if (app().session.settings.DCFG_TRG_PRINTLOCK == 1) Isprava_Stanje(1);
}

void na_e_ur0::Isprava_Etikete(bool deklaracija, bool programske) {
  Recordset& l = *list_;
  if (!Postoji()) return;
  const Current d = current(l);
  if (!programske) {
    run(deklaracija ? "rk_i_edek" : "rk_i_ecij", {QStringLiteral("ZNAB"), d.jed, d.isp, d.rbr});
    return;
  }
  const char* form = deklaracija ? "sy_dblabeldek" : "sy_dblabel";
  if (!has(form)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::unique_ptr<Recordset> labels =
      deklaracija ? proclabels::EtiketeDeklaracija_Pripremi(d.jed, d.isp, qint32(d.rbr))
                  : proclabels::EtiketeCijena_Pripremi(d.jed, d.isp, qint32(d.rbr));
  QApplication::restoreOverrideCursor();
  if (labels) run(form, {object(labels.get())});
}

void na_e_ur0::Isprava_AddFin() {
  Recordset& l = *list_;
  if (!Postoji()) return;
  const Current d = current(l);
  if (!sy_util::CheckPravoUpis(QLatin1String(kFinRight), d.usr)) return;
  if (!sy_util::CheckDatumRazdoblje(d.dat, -1)) return;
  if (!has("na_k_nab_fin")) return;
  run("na_k_nab_fin", {object(&l), d.jed, d.isp, d.rbr, d.dat, false});
  Lista_Osvjezi();
}

bool na_e_ur0::finChecks(QPushButton* button) {
  Recordset& l = *list_;
  if (!Postoji()) return false;
  const Current d = current(l);
  if (!sy_util::CheckPravoUpis(QLatin1String(kFinRight), d.usr)) return false;
  if (!sy_util::CheckDatumRazdoblje(d.dat, -1)) return false;
  if (sy_util::CheckProknjizeno(d.fin)) return false;
  if (procposting::UDruguFirmu()) {
    button->setEnabled(false);
    app().msg.MsgBox(QStringLiteral("Operacije nije dozvoljena!"), SyLibClsMsg::Exclamation,
                     app().appTitle);
    return false;
  }
  if (d.fin.isEmpty()) {
    app().msg.MsgBox(QStringLiteral("Isprava nabave nije knjižena u financijsko knjigovodstvo!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return false;
  }
  return true;
}

// The journal-entry form of the general ledger is not part of this program: the command ends
// after its checks, and its button stays disabled while the form is missing.
bool na_e_ur0::Isprava_EditFin() {
  return finChecks(cmdb_isprava_editfin);
}

void na_e_ur0::Isprava_DelFin() {
  if (!finChecks(cmdb_isprava_delfin)) return;
  if (app().msg.MsgBox(QStringLiteral("Jeste li sigurni da želite obrisati temeljnicu knjiženu u "
                                      "financijskom knjigovodstvu?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                       app().appTitle) != SyLibClsMsg::Yes)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  procposting::Temeljnica_Obrisi(*list_);
  QApplication::restoreOverrideCursor();
  TDBGrid1->viewport()->update();
  TDBGrid1->setFocus();
}

void na_e_ur0::Isprava_Izvedena(const char* form) {
  Recordset& l = *list_;
  if (!Postoji()) return;
  const Current d = current(l);
  const QByteArray name(form);
  const bool intrastat = name == "na_k_nab_intrastat";
  if (!sy_util::CheckPravoUpis(QLatin1String(intrastat ? "200813" : procdoc::Right), d.usr)) return;
  if (!has(form)) return;
  if (name == "na_k_kal_kal" || name == "na_k_kal_pre") {
    run(form, {d.jed, d.isp, d.rbr, d.rbr, d.dat, d.dat});
    Lista_Osvjezi();
    if (app().session.settings.ISPSORTDESC == 1) l.SetSort(QStringLiteral("ZNAB_RBR DESC"));
  } else {
    run(form, {object(&l), d.jed, d.isp, d.rbr, d.dat});
  }
}
