#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "articles/forms/mp_e_art0.h"
#include "articles/forms/mp_e_art1.h"
#include "articles/forms/mp_e_art92.h"
#include "articles/reckoning/article.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_syslog.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ui/dialogs/sy_superadmin.h"
#include "ui/formparts.h"
#include "ui/formregistry.h"
#include "ui/shellhelpers.h"
#include "ui/sy_gridutil.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"

using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("mp_e_art0");

// Commands of forms other folders register; their entries stay disabled until then.
const char* const kPrint = "mp_i_art.Form_Init";
const char* const kPrintNor = "mp_i_art_nor.Form_Init";
const char* const kPrintMat = "mp_i_art_mat.Form_Init";
const char* const kStatus = "mp_e_art91.Form_Init";
const char* const kCard = "rk_p_aka";
const char* const kWeb = "mp_e_art71.Form_Init";
const char* const kDeclarations = "mp_i_edek.Form_Init";

bool registered(const char* name) {
  return FormRegistry::Current().Has(QLatin1String(name));
}

QVariant listArg(Recordset* rs) {
  return QVariant::fromValue(static_cast<QObject*>(rs));
}

}  // namespace

void mp_e_art0::buildButtons() {
  cmdb_dodaj->setObjectName(QStringLiteral("cmdb_sta_add"));
  cmdb_ispravi->setObjectName(QStringLiteral("cmdb_sta_edit"));
  cmdb_obrisi->setObjectName(QStringLiteral("cmdb_sta_del"));
  const auto button = [&](const char* name, const char* caption, const char* command,
                          const QVariantList& args, bool withRecordset) {
    auto* b = Named<QPushButton>(this, name);
    b->setText(QString::fromUtf8(caption));
    b->setEnabled(registered(command));
    connect(b, &QPushButton::clicked, this, [this, command, args, withRecordset] {
      if (!hasRow()) return;
      QVariantList a = args;
      if (withRecordset) a << listArg(list_);
      run(QLatin1String(command), a);
    });
    return b;
  };
  cmdb_sta_print_art = button("cmdb_sta_print_art", "&Ispis artikala [F5]", kPrint, {}, false);
  cmdb_sta_print_art_nor =
      button("cmdb_sta_print_art_nor", "&Ispis normativa", kPrintNor, {}, false);
  cmdb_sta_print_art_mat =
      button("cmdb_sta_print_art_mat", "&Ispis materijala u normativima", kPrintMat, {}, false);
  cmdb_sta_stanje = button("cmdb_sta_stanje", "&Stanje artikla [F3]", kStatus, {}, true);
  cmdb_sta_kartica = Named<QPushButton>(this, "cmdb_sta_kartica");
  cmdb_sta_kartica->setText(QStringLiteral("&Kartica artikla [F7]"));
  cmdb_sta_kartica->setEnabled(registered(kCard));
  connect(cmdb_sta_kartica, &QPushButton::clicked, this, [this] {
    if (!hasRow()) return;
    run(QLatin1String(kCard), {5, app().session.settings.DCFG_TRG_MAL_DEFJED,
                               list_->Fields(QStringLiteral("DART_SIF")).Value().toString()});
  });
  cmdb_sta_export_web = button("cmdb_sta_export_web", "&Izvoz podataka za web", kWeb, {}, true);
  cmdb_sta_ed = Named<QPushButton>(this, "cmdb_sta_ed");
  cmdb_sta_ed->setText(QStringLiteral("&Ispis deklaracija"));
  cmdb_sta_ed->setEnabled(registered(kDeclarations));
  cmdb_sta_ed->setVisible(app().session.settings.DCFG_KOR == 1);
  connect(cmdb_sta_ed, &QPushButton::clicked, this, [this] {
    if (!hasRow()) return;
    run(QLatin1String(kDeclarations),
        {0, QString(), list_->Fields(QStringLiteral("DART_SIF")).Value().toString()});
  });
  // Below the add, edit and delete buttons of the list.
  QBoxLayout* box = nullptr;
  for (int i = 0; i < layout()->count() && !box; ++i)
    if (auto* l = qobject_cast<QBoxLayout*>(layout()->itemAt(i)->layout()))
      for (int j = 0; j < l->count() && !box; ++j)
        if (auto* inner = qobject_cast<QBoxLayout*>(l->itemAt(j)->layout()))
          if (inner->indexOf(cmdb_obrisi) >= 0) box = inner;
  if (box)
    for (QPushButton* b : {cmdb_sta_print_art, cmdb_sta_print_art_nor, cmdb_sta_print_art_mat,
                           cmdb_sta_stanje, cmdb_sta_kartica, cmdb_sta_export_web, cmdb_sta_ed})
      box->insertWidget(box->count() - 1, b);

  for (QAction* a : toolbar_->actions()) {
    const QString key = a->objectName();
    if (key == QLatin1String("tbprint")) a->setEnabled(registered(kPrint));
    if (key == QLatin1String("tbhelp")) a->setEnabled(false);
    if (key == QLatin1String("tbgraph"))
      a->setToolTip(QStringLiteral("Prikaži kolone stanja artikala "));
  }
  addFilterModes(QStringLiteral("Tekst sadrži ..."), QStringLiteral("Teskt počima s ..."));
}

void mp_e_art0::buildMenu() {
  syLibClsPopUpMenu* m = PopUpMenu1;
  // The list's own delete is ours, under the same key; the shared items stay first.
  disconnect(m, &syLibClsPopUpMenu::ItemClick, nullptr, nullptr);
  m->menu()->clear();
  const auto item = [&](const char* key, const char* caption, bool enabled = true) {
    m->AddItem(QLatin1String(key), QString::fromUtf8(caption), syLibClsPopUpMenu::Text,
               enabled ? syLibClsPopUpMenu::Enabled : syLibClsPopUpMenu::Greyed);
  };
  const auto separator = [&] { m->AddItem(QString(), QString(), syLibClsPopUpMenu::Separator); };
  const SessionSettings& s = app().session.settings;
  item("add", "&Dodaj novi artikl [F9]");
  item("addcopy", "&Dodaj novi artikl kao kopiju označenog [SHIFT][F9]");
  item("edit", "&Ispravi označeni artikl [F4]");
  item("del", "&Obriši označeni artikl [F8]");
  separator();
  item("print_art", "&Ispis artikala [F5]", registered(kPrint));
  item("print_art_nor", "&Ispis normativa", registered(kPrintNor));
  item("print_art_mat", "&Ispis materijala u normativima", registered(kPrintMat));
  separator();
  item("stanje", "&Stanje artikla [F3]", registered(kStatus));
  item("kartica", "&Kartica artikla [F7]", registered(kCard));
  separator();
  item("print_ecij", "&Ispiši edikete cijena", false);
  item("print_edek", "&Ispiši etikete deklaracija", false);
  if (s.TRGPROGDEFLABEL != 1) {
    separator();
    item("print_label_cijena", "&Ispiši etikete cijena - programski definirano", false);
    item("print_label_deklaracija", "&Ispiši etikete deklaracija - programski definirano", false);
  }
  separator();
  item("export_web", "&Izvoz podataka o artiklima za web", registered(kWeb));
  item("import_xls", "&Uvoz podataka o artiklima iz XLS datoteke", false);
  separator();
  item("copy", "&Kopiraj stavke u međuspremnik");
  separator();
  separator();
  item("showpicture", "&Prikaži sliku za označeni artikl");
  separator();
  item("syslog", "&Prikaži syslog", registered("sy_syslog"));
  item("refresh", "&Osvježi tabelu");
  connect(m, &syLibClsPopUpMenu::ItemClick, this, &mp_e_art0::PopUpMenu_Dart_ItemClick);
}

bool mp_e_art0::run(const QString& name, const QVariantList& args) {
  if (!FormRegistry::Current().Has(name)) return false;
  FormRegistry::Current().Run(name, args);
  grid_->viewport()->update();
  return true;
}

void mp_e_art0::PopUpMenu_Dart_ItemClick(const QString& key) {
  if (key == QLatin1String("add")) return Stavka_Add();
  if (key == QLatin1String("addcopy")) return Stavka_Clone();
  if (key == QLatin1String("edit")) return Stavka_Edit();
  if (key == QLatin1String("del")) return Stavka_Del();
  if (key == QLatin1String("print_art")) return cmdb_sta_print_art->click();
  if (key == QLatin1String("print_art_nor")) return cmdb_sta_print_art_nor->click();
  if (key == QLatin1String("print_art_mat")) return cmdb_sta_print_art_mat->click();
  if (key == QLatin1String("stanje")) return cmdb_sta_stanje->click();
  if (key == QLatin1String("kartica")) return cmdb_sta_kartica->click();
  if (key == QLatin1String("export_web")) return cmdb_sta_export_web->click();
  if (key == QLatin1String("copy")) return sy_util::GridToClipboard(grid_, list_);
  if (key == QLatin1String("showpicture")) {
    if (app().session.settings.DCFG_TRG_UPICTURE == 1 && hasRow() &&
        !list_->Fields(QStringLiteral("DART_PICTURE")).Value().toString().trimmed().isEmpty())
      PictureShow(list_->Fields(QStringLiteral("DART_SIF")).Value().toString());
    return;
  }
  if (key == QLatin1String("syslog")) {
    run(QStringLiteral("sy_syslog"), {QStringLiteral("DART")});
    return;
  }
  if (key == QLatin1String("refresh")) ListRefresh();
}

void mp_e_art0::toolAction(const QString& key) {
  if (key == QLatin1String("tbprint")) {
    run(QLatin1String(kPrint));
    return;
  }
  if (key == QLatin1String("tbkey")) return CodeChangeArticle();
  if (key == QLatin1String("tbgraph")) return StockColumnsRecompute();
  if (key == QLatin1String("tbexport") || key == QLatin1String("tbimport")) {
    // Whole rows: an export writes every field, an import may fill any.
    Recordset whole;
    if (OpenWhole(whole) && exchange(key, whole, QStringLiteral("DART_SIF")) &&
        key == QLatin1String("tbimport"))
      ListRefresh();
  }
}

int mp_e_art0::typeIndex() const {
  return cbox_krit_tip->currentIndex() - 1;
}

QString mp_e_art0::groupCode() const {
  return cbox_krit_gru->currentIndex() > 0 ? cbox_krit_gru->currentText().left(10) : QString();
}

void mp_e_art0::editArticle(int mode) {
  if (!app().dbCompany || !list_) return;
  const QString code = mode != 0 && hasRow()
                           ? list_->Fields(QStringLiteral("DART_SIF")).Value().toString().trimmed()
                           : QString();
  Recordset one;
  if (!one.Open(article_list::ArticleSql(), *app().dbCompany, {code})) {
    app().err.Log(one.LastErrorNumber(), one.LastError(), kModule, QStringLiteral("Stavka_Edit"),
                  kModule);
    return;
  }
  one.MoveFirst();
  const int rows = one.RecordCount();
  const auto stamp = [&one] {
    return one.Eof() || one.Bof() ? QString()
                                  : one.Fields(QStringLiteral("DART_TIMESTAMP")).Value().toString();
  };
  const QString before = stamp();
  if (mode == 0)
    mp_e_art1::Stavka_Add(typeIndex(), groupCode(), one);
  else if (mode == 1)
    mp_e_art1::Stavka_Edit(typeIndex(), groupCode(), one);
  else
    mp_e_art1::Stavka_Clone(typeIndex(), groupCode(), one);
  if (one.RecordCount() != rows || stamp() != before) {
    const QString saved = one.Eof() || one.Bof()
                              ? code
                              : one.Fields(QStringLiteral("DART_SIF")).Value().toString().trimmed();
    ListReload();
    findCode(saved);
  }
  setFocusToGrid();
}

void mp_e_art0::findCode(const QString& code) {
  if (!list_ || code.isEmpty()) return;
  QString quoted = code.trimmed();
  list_->MoveFirst();
  if (!list_->Find(QStringLiteral("DART_SIF = '") +
                   quoted.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'')) &&
      list_->RecordCount() > 0)
    list_->MoveFirst();
}

void mp_e_art0::Stavka_Add() {
  editArticle(0);
}

void mp_e_art0::Stavka_Edit() {
  if (hasRow()) editArticle(1);
}

void mp_e_art0::Stavka_Clone() {
  if (hasRow()) editArticle(2);
}

void mp_e_art0::Stavka_Del() {
  if (!hasRow()) {
    QApplication::beep();
    return;
  }
  const QString writer = list_->Fields(QStringLiteral("DART_USR")).Value().toString();
  if (!sy_util::CheckPravoBrisanje(QLatin1String(article::Right), writer)) return;
  const QString code = list_->Fields(QStringLiteral("DART_SIF")).Value().toString().trimmed();
  const bool yes = sy_util::AskWithRowRed(grid_, [] {
    return app().msg.MsgBox(QStringLiteral("Jeste li sigurni da želite obrisati artikl?"),
                            SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                            app().appTitle) == SyLibClsMsg::Yes;
  });
  if (yes) {
    QString message;
    const int year = app().company ? app().company->CompanyGod.toInt() : 0;
    switch (article_list::Remove(*list_, year, &message)) {
      case article_list::Removal::Removed:
        if (app().session.settings.DCFG_KOR == 15)
          sy_util::SysLogWrite(QStringLiteral("DART"), app().session.user.SUSR_LOG,
                               app().session.user.SUSR_NAZ, QString(), QStringLiteral("DEL"), code,
                               QStringLiteral("brisano iz DART"), QString());
        break;
      case article_list::Removal::InUse:
        app().msg.MsgBox(message, SyLibClsMsg::Exclamation, app().appTitle);
        break;
      case article_list::Removal::Failed:
        app().err.Log(0, message, kModule, QStringLiteral("Stavka_Del"), kModule);
        break;
    }
  }
  setFocusToGrid();
}

void mp_e_art0::CodeChangeArticle() {
  if (!hasRow() || !sy_admin::sy_superadmin_login()) return;
  mp_e_art92::Form_Init(QStringLiteral("A"), *list_);
  grid_->viewport()->update();
}

void mp_e_art0::CodeChangeTax() {
  if (!hasRow() || !sy_admin::sy_superadmin_login()) return;
  mp_e_art92::Form_Init(QStringLiteral("P"), *list_);
  grid_->viewport()->update();
}

void mp_e_art0::ListRefresh() {
  if (!list_ || !list_->IsOpen()) return;
  const QString code =
      hasRow() ? list_->Fields(QStringLiteral("DART_SIF")).Value().toString() : QString();
  list_->Requery();
  findCode(code);
}

void mp_e_art0::StockColumnsRecompute() {
  if (!app().dbCompany) return;
  const int year = app().company ? app().company->CompanyGod.toInt() : 0;
  askAndRun(
      QStringLiteral("Prikaži kolone stanja artikala?"), QStringLiteral("StockColumnsRecompute"),
      [year](const std::function<void(int)>& progress, QString* error) {
        return article_list::RecomputeStock(app().dbCompany->Connection(),
                                            app().session.settings.DCFG_TRG_IZRZAL == 2, year,
                                            progress, error);
      },
      [this] {
        // Every article, whatever the filters, with its stock and prices shown.
        read(article_list::Filter());
        showColumns(
            {QStringLiteral("DART_ZAL"), QStringLiteral("DART_CBP"), QStringLiteral("DART_CSP")},
            1440);
        if (list_->RecordCount() > 0) list_->MoveFirst();
      });
}

void mp_e_art0::keyPressEvent(QKeyEvent* e) {
  // The list's keys act on release; F9, F4 and F8 are the shared ones.
  const int shift = sy_keys::ShiftState(e->modifiers() & ~Qt::KeypadModifier);
  if (shift == sy_keys::ShiftMask || sy_keys::KeyCode(e->key()) == sy_keys::F3 ||
      sy_keys::KeyCode(e->key()) == sy_keys::F5 || sy_keys::KeyCode(e->key()) == sy_keys::F7)
    return;
  CodeListForm::keyPressEvent(e);
}

void mp_e_art0::keyReleaseEvent(QKeyEvent* e) {
  const int shift = sy_keys::ShiftState(e->modifiers() & ~Qt::KeypadModifier);
  const int key = sy_keys::KeyCode(e->key());
  if (shift == 0) {
    if (key == sy_keys::F3) return cmdb_sta_stanje->click();
    if (key == sy_keys::F5) return cmdb_sta_print_art->click();
    if (key == sy_keys::F7) return cmdb_sta_kartica->click();
  } else if (shift == sy_keys::ShiftMask) {
    if (key == sy_keys::F9) return Stavka_Clone();
    if (key == sy_keys::F2) return ListReload();
    if (key == sy_keys::F7) return FilterBarToggle();
    if (key == sy_keys::F5) {
      run(QLatin1String(kPrint));
      return;
    }
    if (key == Qt::Key_A) return CodeChangeArticle();
    if (key == Qt::Key_P) return CodeChangeTax();
  }
  CodeListForm::keyReleaseEvent(e);
}

void mp_e_art0::PictureShow(const QString& code) {
  if (!app().dbCompany) return;
  const QByteArray picture = article_list::FirstPicture(app().dbCompany->Connection(), code);
  if (picture.isEmpty()) return;
  // The viewer reads the picture from the program's TEMP folder, as the edit form writes it.
  QDir().mkpath(app().dataDir + QStringLiteral("/TEMP"));
  const QString path = app().dataDir + QStringLiteral("/TEMP/DIMGFILE.TMP");
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly) || out.write(picture) < 0) {
    app().err.Log(55, out.errorString(), kModule, QStringLiteral("PictureShow"), kModule);
    return;
  }
  out.close();
  sy_util::ShellOtvori(path);
}
