#include "sales/auxdocs/forms/pr_e_pis1.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTime>
#include <QToolBar>
#include <QVBoxLayout>

#include "codes/codelookup.h"
#include "company/recordset.h"
#include "company/recordsetmodel.h"
#include "company/sy_util_companydate.h"
#include "company/sy_util_rs.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_money.h"
#include "docfamily/forms/docgriddelegate.h"
#include "lookup/sy_brsif.h"
#include "sales/auxdocs/documents/auxsave.h"
#include "sales/auxdocs/forms/auxforms.h"
#include "sales/auxdocs/forms/pr_e_pis2.h"
#include "sales/auxdocs/forms/pr_e_pis3.h"
#include "stock/forms/stockforms.h"
#include "trade/documentkinds.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/formregistry.h"
#include "ui/rk_e_rtxt.h"
#include "ui/sy_cont.h"
#include "ui/sy_gridutil.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/syrichtextbox.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/twips.h"

using form_parts::Named;

namespace {

using auxforms::Number;
using auxforms::Text;

TdbDate* Date(QWidget* parent, const char* name) {
  return Named<TdbDate>(parent, name);
}

QString text(TdbText* t) {
  return t->value().toString();
}

QDate dateOf(TdbDate* d) {
  return d->isNull() ? QDate() : d->date();
}

QVariant dayOf(TdbDate* d) {
  return QDateTime(d->isNull() ? QDate(1899, 12, 30) : d->date(), QTime(0, 0));
}

const char* const kAmount = "###,###,##0.00";

const char* const kLabels[] = {
    "Ponuda:", "Predračun:", "Otpremnica:", "Račun:",       "Narudžbenica:",
    "Upit:",   "Zapisnik:",  "Prod.nalog:", "Pot.narudžbe:"};

bool profile(int p) {
  return app().session.settings.DCFG_KOR == p;
}

// The line cells: negative figures red, and with profile 51 the article names kept as rich
// text shown as their plain text.
class LineDelegate : public DocGridDelegate {
 public:
  LineDelegate(SyGrid* grid, SyRichTextBox* rich)
      : DocGridDelegate(grid), grid_(grid), rich_(rich) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    DocGridDelegate::initStyleOption(option, index);
    if (!rich_ || index.column() < 0 || index.column() >= grid_->columnCount()) return;
    if (grid_->columns()
            .at(index.column())
            .dataField.compare(QLatin1String("PPIS_NART"), Qt::CaseInsensitive) != 0)
      return;
    rich_->setTextRTF(index.data(RecordsetModel::ValueRole).toString());
    option->text = rich_->toPlainText();
  }

 private:
  SyGrid* grid_;
  SyRichTextBox* rich_;
};

}  // namespace

pr_e_pis1::pr_e_pis1(QWidget* parent)
    : DocHeaderForm(QLatin1String(auxdoc::Module), SyLibClsMsg::Information, parent) {
  auto* box = new QVBoxLayout(this);
  Toolbar1 = Named<QToolBar>(this, "Toolbar1");
  tbok = Toolbar1->addAction(QStringLiteral("&Pohrani"));
  tbok->setObjectName(QStringLiteral("tbok"));
  tbok->setToolTip(QStringLiteral("Pohrani i zatvori"));
  tbcancel = Toolbar1->addAction(QStringLiteral("&Odustani"));
  tbcancel->setObjectName(QStringLiteral("tbcancel"));
  tbcancel->setToolTip(QStringLiteral("Odustani"));
  connect(tbok, &QAction::triggered, this, [this] { Pohrani(); });
  connect(tbcancel, &QAction::triggered, this, &pr_e_pis1::Isprava_Izlaz);
  box->addWidget(Toolbar1);
  lbl_isprava = Named<QLabel>(this, "lbl_isprava");
  box->addWidget(lbl_isprava);

  TabOne_Zaglavlje = Named<QTabWidget>(this, "TabOne_Zaglavlje");
  TabOne_Zaglavlje->addTab(buildBasicTab(), QStringLiteral("&Osnovno"));
  TabOne_Zaglavlje->addTab(buildTextTab(), QStringLiteral("&Dodatak"));
  TabOne_Zaglavlje->addTab(buildNoteTab(), QStringLiteral("&Napomena"));
  TabOne_Zaglavlje->addTab(buildOrderTab(), QStringLiteral("Na&log"));
  TabOne_Zaglavlje->addTab(buildTermsTab(), QStringLiteral("&VUZ"));
  auto* attachments = Named<QWidget>(this, "frame_tab_prilozi");
  TabOne_Zaglavlje->addTab(attachments, QStringLiteral("&Prilozi"));
  TabOne_Zaglavlje->addTab(buildHistoryTab(), QStringLiteral("Po&vijest"));
  TabOne_Zaglavlje->setTabVisible(4, profile(51));
  TabOne_Zaglavlje->setTabVisible(6, app().session.settings.SYSLOG == 1);
  connect(TabOne_Zaglavlje, &QTabWidget::currentChanged, this, [this](int i) {
    if (i == 6) Povijest_Load();
  });
  box->addWidget(TabOne_Zaglavlje);

  for (auto [ptr, name] : {std::pair{&tdbn_part_rsustav, "tdbn_part_rsustav"},
                           {&tdbn_part_orab, "tdbn_part_orab"},
                           {&tdbn_part_rgru, "tdbn_part_rgru"},
                           {&tdbn_part_kupgra, "tdbn_part_kupgra"},
                           {&tdbn_risp_tip, "tdbn_risp_tip"},
                           {&tdbn_risp_pcbp, "tdbn_risp_pcbp"},
                           {&tdbn_pjed_tip, "tdbn_pjed_tip"},
                           {&tdbn_pjed_nic, "tdbn_pjed_nic"}}) {
    *ptr = Number(this, name, "#####0.00");
    (*ptr)->hide();
  }
  setKeyFields(tdbt_zpis_jed, tdbt_zpis_isp, tdbn_zpis_rbr, tdbd_zpis_dat);
  buildLines();
  box->addWidget(TDBGrid1->parentWidget(), 1);
  rtxt_ppis_nart = Named<SyRichTextBox>(this, "rtxt_ppis_nart");
  rtxt_ppis_nart->hide();
  auto* delegate = new LineDelegate(TDBGrid1, profile(51) ? rtxt_ppis_nart : nullptr);
  delegate->setRedNegatives(
      {QStringLiteral("PPIS_PAK"), QStringLiteral("PPIS_KOL"), QStringLiteral("PPIS_PCBP"),
       QStringLiteral("PPIS_PVBP"), QStringLiteral("PPIS_SR"), QStringLiteral("PPIS_SSR"),
       QStringLiteral("PPIS_CBP"), QStringLiteral("PPIS_VBP"), QStringLiteral("PPIS_STP"),
       QStringLiteral("PPIS_CSP"), QStringLiteral("PPIS_VSP"), QStringLiteral("PPIS_PCBPV"),
       QStringLiteral("PPIS_PVBPV"), QStringLiteral("PPIS_NC"), QStringLiteral("PPIS_RUC")});
  TDBGrid1->setItemDelegate(delegate);
  // A heading sorts the shown lines by its column; the save orders them by position again.
  connect(TDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int c) { sy_util::GridSortBy(TDBGrid1, *lines_, c); });

  // The input order of Enter and Down.
  for (QWidget* w : {(QWidget*)tdbt_zpis_jed,  (QWidget*)tdbt_zpis_isp,  (QWidget*)tdbn_zpis_rbr,
                     (QWidget*)tdbd_zpis_dat,  (QWidget*)tdbt_zpis_time, (QWidget*)tdbt_zpis_par,
                     (QWidget*)tdbt_zpis_npar, (QWidget*)tdbt_zpis_opar, (QWidget*)tdbt_zpis_upar,
                     (QWidget*)tdbt_zpis_dpar, (QWidget*)tdbt_zpis_ppar, (QWidget*)tdbt_zpis_mpar,
                     (QWidget*)tdbt_zpis_pri,  (QWidget*)tdbt_zpis_notp, (QWidget*)tdbt_zpis_rokisp,
                     (QWidget*)tdbt_zpis_bnar, (QWidget*)tdbd_zpis_dnar, (QWidget*)tdbt_zpis_vpl,
                     (QWidget*)tdbt_zpis_opl,  (QWidget*)tdbd_zpis_ddvo, (QWidget*)tdbn_zpis_bdan,
                     (QWidget*)tdbt_zpis_color})
    CtrlArray.Add(w);
  if (profile(51))
    for (QWidget* w : {(QWidget*)tdbt_zpis_vuz_kontakt, (QWidget*)tdbt_zpis_vuz_vasznak,
                       (QWidget*)tdbd_zpis_vuz_datvasznak, (QWidget*)tdbt_zpis_vuz_nasznak,
                       (QWidget*)tdbd_zpis_vuz_datnasznak, (QWidget*)tdbt_zpis_vuz_dostava,
                       (QWidget*)tdbt_zpis_vuz_placanje, (QWidget*)tdbt_zpis_vuz_izvzak,
                       (QWidget*)tdbt_zpis_vuz_paritet, (QWidget*)tdbt_zpis_vuz_vrijedi,
                       (QWidget*)tdbt_zpis_vuz_jezik})
      CtrlArray.Add(w);
  CtrlArray.Add(cmdb_poz_add);

  // Change rules run for what the user types and what the form writes.
  connect(tdbt_zpis_jed, &QLineEdit::textChanged, this, &pr_e_pis1::jedChanged);
  connect(tdbt_zpis_isp, &QLineEdit::textChanged, this, &pr_e_pis1::ispChanged);
  connect(tdbt_zpis_par, &QLineEdit::textChanged, this, &pr_e_pis1::parChanged);
  connect(tdbt_zpis_pri, &QLineEdit::textChanged, this, [this] {
    tdbt_work_npri->setValue(auxdoc::NazivPrimatelja(text(tdbt_zpis_par), text(tdbt_zpis_pri)));
  });
  connect(tdbd_zpis_dat, &TdbInputBox::changed, this, &pr_e_pis1::datChanged);
  connect(tdbd_zpis_ddvo, &TdbInputBox::changed, this, &pr_e_pis1::dueDate);
  connect(tdbn_zpis_bdan, &TdbInputBox::changed, this, &pr_e_pis1::dueDate);
  connect(tdbt_zpis_oval, &QLineEdit::textChanged, this, [this] {
    if (!preparing_) tdbn_zpis_tval->setValue(auxdoc::TecajValute(text(tdbt_zpis_oval)));
  });
  connect(tdbt_zpis_kom, &QLineEdit::textChanged, this,
          [this] { codeName(tdbt_zpis_kom, tdbt_work_nkom, true); });
  connect(tdbt_zpis_kospp, &QLineEdit::textChanged, this,
          [this] { codeName(tdbt_zpis_kospp, tdbt_work_nkospp, false); });
  connect(tdbt_zpis_kostp, &QLineEdit::textChanged, this,
          [this] { codeName(tdbt_zpis_kostp, tdbt_work_nkostp, false); });
  connect(tdbt_zpis_htxt, &QLineEdit::textChanged, this, [this] {
    bool found = false;
    rtxt_zpis_hmtxt->setPlainText(auxdoc::TekstKoda(text(tdbt_zpis_htxt), &found));
  });
  connect(tdbt_zpis_txt, &QLineEdit::textChanged, this, [this] { lowerText(1); });
  connect(tdbt_zpis_txt2, &QLineEdit::textChanged, this, [this] { lowerText(2); });
  connect(tdbt_zpis_txt3, &QLineEdit::textChanged, this, [this] { lowerText(3); });
  // The terms tab's payment, delivery and parity write the header's at once.
  for (auto [from, to] : {std::pair{tdbt_zpis_vuz_placanje, tdbt_zpis_opl},
                          {tdbt_zpis_vuz_dostava, tdbt_zpis_rokisp},
                          {tdbt_zpis_vuz_paritet, tdbt_zpis_notp}})
    connect(from, &QLineEdit::textChanged, this, [from, to] { to->setValue(text(from)); });
  for (auto [combo, field] : {std::pair{cbox_zpis_opl, tdbt_zpis_opl},
                              {cbox_zpis_rokisp, tdbt_zpis_rokisp},
                              {cbox_zpis_notp, tdbt_zpis_notp},
                              {cbox_zpis_vuz_kontakt, tdbt_zpis_vuz_kontakt},
                              {cbox_zpis_vuz_dostava, tdbt_zpis_vuz_dostava},
                              {cbox_zpis_vuz_placanje, tdbt_zpis_vuz_placanje},
                              {cbox_zpis_vuz_paritet, tdbt_zpis_vuz_paritet},
                              {cbox_zpis_vuz_vrijedi, tdbt_zpis_vuz_vrijedi},
                              {cbox_zpis_vuz_jezik, tdbt_zpis_vuz_jezik},
                              {cbox_zpis_bugo, tdbt_zpis_bugo}})
    connect(combo, &QComboBox::activated, this, [this, combo, field] {
      field->setValue(combo->currentText());
      changed();
    });
  // Any edit of the header marks the document changed, so leaving asks before dropping it.
  for (QLineEdit* e : findChildren<QLineEdit*>())
    connect(e, &QLineEdit::textEdited, this, &pr_e_pis1::changed);
  for (QCheckBox* c : {chkb_zpis_rezervacija, chkb_zpis_narudzba, chkb_zpis_opnnzd})
    connect(c, &QCheckBox::clicked, this, &pr_e_pis1::changed);
  for (SyRichTextBox* r : {rtxt_zpis_hmtxt, rtxt_zpis_mtxt})
    connect(r, &QTextEdit::textChanged, this, [this, r] {
      if (r->hasFocus()) changed();
    });
  for (TdbDate* d : {tdbd_zpis_dat, tdbd_zpis_ddvo, tdbd_zpis_dnar, tdbd_zpis_dpla})
    d->installEventFilter(this);
  for (QWidget* w : {(QWidget*)tdbt_zpis_par, (QWidget*)tdbt_zpis_opl, (QWidget*)tdbt_zpis_rokisp,
                     (QWidget*)tdbt_zpis_notp})
    w->installEventFilter(this);

  lines_ = auxdoc::TmpRs991();
  if (!lines_) lines_ = std::make_unique<Recordset>();
  components_ = auxdoc::TmpRs994();
  if (!components_) components_ = std::make_unique<Recordset>();
  quantities_ = std::make_unique<Recordset>();
  gridColumns();
  sy_util::FormSize(this, 11600, 7600, 1);
  sy_util::FormTopRight(this);
  sy_cont::FormStyle(this);
}

pr_e_pis1::~pr_e_pis1() = default;

QWidget* pr_e_pis1::buildBasicTab() {
  auto* tab = Named<QWidget>(this, "Frame_Tab0");
  auto* g = new QGridLayout(tab);
  tdbt_zpis_jed = Text(this, "tdbt_zpis_jed", 4);
  tdbt_zpis_isp = Text(this, "tdbt_zpis_isp", 3);
  tdbn_zpis_rbr = Number(this, "tdbn_zpis_rbr", "#####0");
  tdbd_zpis_dat = Date(this, "tdbd_zpis_dat");
  tdbt_zpis_time = Text(this, "tdbt_zpis_time", 8);
  tdbt_zpis_par = Text(this, "tdbt_zpis_par", 10);
  tdbt_zpis_npar = Text(this, "tdbt_zpis_npar", 80);
  tdbt_zpis_opar = Text(this, "tdbt_zpis_opar", 80);
  tdbt_zpis_upar = Text(this, "tdbt_zpis_upar", 80);
  tdbt_zpis_dpar = Text(this, "tdbt_zpis_dpar", 3);
  tdbt_zpis_ppar = Text(this, "tdbt_zpis_ppar", 5);
  tdbt_zpis_mpar = Text(this, "tdbt_zpis_mpar", 40);
  tdbt_zpis_ndpar = Text(this, "tdbt_zpis_ndpar", 20);
  tdbt_zpis_pri = Text(this, "tdbt_zpis_pri", 10);
  tdbt_work_npri = Text(this, "tdbt_work_npri");
  tdbt_work_npri->setReadOnly(true);
  tdbt_zpis_notp = Text(this, "tdbt_zpis_notp", 30);
  tdbt_zpis_rokisp = Text(this, "tdbt_zpis_rokisp", 80);
  tdbt_zpis_bnar = Text(this, "tdbt_zpis_bnar", 50);
  tdbd_zpis_dnar = Date(this, "tdbd_zpis_dnar");
  tdbt_zpis_vpl = Text(this, "tdbt_zpis_vpl", 30);
  tdbt_zpis_opl = Text(this, "tdbt_zpis_opl", 50);
  tdbd_zpis_ddvo = Date(this, "tdbd_zpis_ddvo");
  tdbn_zpis_bdan = Number(this, "tdbn_zpis_bdan", "#####0");
  tdbd_zpis_dpla = Date(this, "tdbd_zpis_dpla");
  tdbt_zpis_mpla = Text(this, "tdbt_zpis_mpla", 25);
  cbox_zpis_notp = Named<QComboBox>(this, "cbox_zpis_notp");
  cbox_zpis_rokisp = Named<QComboBox>(this, "cbox_zpis_rokisp");
  cbox_zpis_opl = Named<QComboBox>(this, "cbox_zpis_opl");
  const auto button = [&](QPushButton** b, const char* name, const char* caption, const char* tip) {
    *b = Named<QPushButton>(this, name);
    (*b)->setText(QString::fromUtf8(caption));
    (*b)->setToolTip(QString::fromUtf8(tip));
  };
  button(&cmdb_kupac_kupgra, "cmdb_kupac_kupgra", "&K-G", "Kupac-građanin");
  button(&cmdb_kupac_stanje, "cmdb_kupac_stanje", "&St.", "Stanje partnera");
  button(&cmdb_kupac_uvjeti, "cmdb_kupac_uvjeti", "&Uv.", "Promjena uvjeta prodaje");
  cmdb_kupac_kupgra->hide();
  int r = 0;
  const auto row = [&](const char* caption, QList<QWidget*> ws) {
    g->addWidget(new QLabel(QString::fromUtf8(caption), tab), r, 0);
    int c = 1;
    for (QWidget* w : ws) g->addWidget(w, r, c++);
    ++r;
  };
  row("Jedinica / isprava / broj:", {tdbt_zpis_jed, tdbt_zpis_isp, tdbn_zpis_rbr});
  row("Datum / vrijeme:", {tdbd_zpis_dat, tdbt_zpis_time});
  row("Partner:",
      {tdbt_zpis_par, tdbt_zpis_npar, cmdb_kupac_kupgra, cmdb_kupac_stanje, cmdb_kupac_uvjeti});
  row("Opis:", {tdbt_zpis_opar});
  row("Ulica i broj:", {tdbt_zpis_upar});
  row("Država / pošta / mjesto:",
      {tdbt_zpis_dpar, tdbt_zpis_ppar, tdbt_zpis_mpar, tdbt_zpis_ndpar});
  row("Primatelj:", {tdbt_zpis_pri, tdbt_work_npri});
  row("Način otpreme:", {tdbt_zpis_notp, cbox_zpis_notp});
  row("Rok isporuke:", {tdbt_zpis_rokisp, cbox_zpis_rokisp});
  auto* lblBnar = new QLabel(QStringLiteral("Narudžba / datum:"), tab);
  lblBnar->setObjectName(QStringLiteral("lbl_zpis_bnar"));
  g->addWidget(lblBnar, r, 0);
  g->addWidget(tdbt_zpis_bnar, r, 1);
  g->addWidget(tdbd_zpis_dnar, r++, 2);
  row("Vrsta plaćanja:", {tdbt_zpis_vpl});
  row("Plaćanje:", {tdbt_zpis_opl, cbox_zpis_opl});
  row("D.V.O: / dana / dospijeće:", {tdbd_zpis_ddvo, tdbn_zpis_bdan, tdbd_zpis_dpla});
  row("Poziv na broj:", {tdbt_zpis_mpla});
  connect(cmdb_kupac_stanje, &QPushButton::clicked, this, [this] {
    DbConnection* c = tradedb::connection();
    Recordset part;
    if (!c ||
        !part.Open(QStringLiteral("SELECT * FROM PART WHERE PART_SIF = ?"), *c,
                   {tradedb::key(text(tdbt_zpis_par), 10)}) ||
        part.RecordCount() == 0)
      return;
    FormRegistry::Current().Run(QStringLiteral("mp_e_part91.Form_Init"),
                                {QVariant::fromValue<QObject*>(&part)});
  });
  connect(cmdb_kupac_uvjeti, &QPushButton::clicked, this, [this] {
    FormRegistry::Current().Run(QStringLiteral("pr_e_pis6.Form_Init"),
                                {QVariant::fromValue<QObject*>(this)});
  });
  connect(cmdb_kupac_kupgra, &QPushButton::clicked, this, [this] {
    tdbt_zpis_npar->setFocus();
    DbConnection* c = tradedb::connection();
    Recordset gsst;
    if (!c ||
        !sy_brsif::OpenList(gsst, QStringLiteral("GSST"),
                            QStringLiteral("SELECT * FROM GSST ORDER BY GSST_SIF"), *c, {}, {}))
      return;
    const QPoint at = tdbt_zpis_par->mapToGlobal(QPoint(0, tdbt_zpis_par->height()));
    sy_brsif::LookUpSif(QStringLiteral("GSST"), &gsst, this,
                        {{QStringLiteral("tdbt_zpis_npar"), QStringLiteral("GSST_NAZ")},
                         {QStringLiteral("tdbt_zpis_upar"), QStringLiteral("GSST_ULI")},
                         {QStringLiteral("tdbt_zpis_dpar"), QStringLiteral("GSST_DRZ")},
                         {QStringLiteral("tdbt_zpis_ppar"), QStringLiteral("GSST_PTT")},
                         {QStringLiteral("tdbt_zpis_mpar"), QStringLiteral("GSST_MJE")}},
                        true, float(sy_twips::FromPixels(this, at.x())),
                        float(sy_twips::FromPixels(this, at.y())), QString());
  });
  return tab;
}

QWidget* pr_e_pis1::buildTextTab() {
  auto* tab = Named<QWidget>(this, "Frame_Tab1");
  auto* g = new QGridLayout(tab);
  tdbt_zpis_htxt = Text(this, "tdbt_zpis_htxt", 10);
  rtxt_zpis_hmtxt = Named<SyRichTextBox>(this, "rtxt_zpis_hmtxt");
  cmdb_hmtxt = Named<QPushButton>(this, "cmdb_hmtxt");
  tdbt_zpis_txt = Text(this, "tdbt_zpis_txt", 10);
  tdbt_zpis_txt2 = Text(this, "tdbt_zpis_txt2", 10);
  tdbt_zpis_txt3 = Text(this, "tdbt_zpis_txt3", 10);
  rtxt_zpis_mtxt = Named<SyRichTextBox>(this, "rtxt_zpis_mtxt");
  cmdb_mtxt = Named<QPushButton>(this, "cmdb_mtxt");
  tdbt_zpis_kom = Text(this, "tdbt_zpis_kom", 4);
  tdbt_work_nkom = Text(this, "tdbt_work_nkom");
  tdbt_zpis_kospp = Text(this, "tdbt_zpis_kospp", 4);
  tdbt_work_nkospp = Text(this, "tdbt_work_nkospp");
  tdbt_zpis_kostp = Text(this, "tdbt_zpis_kostp", 4);
  tdbt_work_nkostp = Text(this, "tdbt_work_nkostp");
  tdbt_zpis_oval = Text(this, "tdbt_zpis_oval", 3);
  tdbn_zpis_tval = Number(this, "tdbn_zpis_tval", "###,##0.000000");
  for (TdbText* t : {tdbt_work_nkom, tdbt_work_nkospp, tdbt_work_nkostp}) t->setReadOnly(true);
  for (QPushButton* b : {cmdb_hmtxt, cmdb_mtxt}) b->setText(QStringLiteral("..."));
  for (SyRichTextBox* r : {rtxt_zpis_hmtxt, rtxt_zpis_mtxt}) r->setMaximumHeight(90);
  int r = 0;
  g->addWidget(new QLabel(QStringLiteral("Tekst (gornji): . . . . . . . . . . "), tab), r, 0);
  g->addWidget(tdbt_zpis_htxt, r++, 1);
  g->addWidget(rtxt_zpis_hmtxt, r, 0, 1, 4);
  g->addWidget(cmdb_hmtxt, r++, 4);
  g->addWidget(new QLabel(QStringLiteral("Tekst (donji): . . . . . . . . . . "), tab), r, 0);
  g->addWidget(tdbt_zpis_txt, r, 1);
  g->addWidget(tdbt_zpis_txt2, r, 2);
  g->addWidget(tdbt_zpis_txt3, r++, 3);
  g->addWidget(rtxt_zpis_mtxt, r, 0, 1, 4);
  g->addWidget(cmdb_mtxt, r++, 4);
  for (auto [caption, code, name] : {std::tuple{"Komercijalist:", tdbt_zpis_kom, tdbt_work_nkom},
                                     {"Kontakt (prodaja):", tdbt_zpis_kospp, tdbt_work_nkospp},
                                     {"Kontakt (tehnika):", tdbt_zpis_kostp, tdbt_work_nkostp}}) {
    g->addWidget(new QLabel(QString::fromUtf8(caption), tab), r, 0);
    g->addWidget(code, r, 1);
    g->addWidget(name, r++, 2, 1, 2);
  }
  g->addWidget(new QLabel(QStringLiteral("Valuta / tečaj:"), tab), r, 0);
  g->addWidget(tdbt_zpis_oval, r, 1);
  g->addWidget(tdbn_zpis_tval, r++, 2);
  const auto editor = [this](SyRichTextBox* box) {
    QString font;
    int size = 0;
    if (profile(51)) {
      font = QStringLiteral("Arial");
      size = 10;
      QVector<QVariant> row;
      DbConnection* c = tradedb::connection();
      if (c &&
          tradedb::firstRow(*c, QStringLiteral("DOBR_FONTNAME, DOBR_FONTSIZE"),
                            QStringLiteral("DOBR"), QStringLiteral("DOBR_SIF = ?"),
                            {sy_utrg::PisOznaka(kind_)}, &row) == tradedb::Found::Row &&
          !tradedb::text(row[0]).trimmed().isEmpty()) {
        font = tradedb::text(row[0]).trimmed();
        if (tradedb::whole(row[1]) != 0) size = tradedb::whole(row[1]);
      }
    }
    rk_e_rtxt dlg(this);
    dlg.Isprava_Rtxt_Edit(box, font, size);
    changed();
  };
  // Profile 51 keeps its texts formatted: bold, italic and underline from the right button.
  for (SyRichTextBox* box : {rtxt_zpis_hmtxt, rtxt_zpis_mtxt}) {
    auto* menu = new syLibClsPopUpMenu(box);
    menu->setObjectName(QStringLiteral("popupmenu_") + box->objectName());
    if (profile(51)) {
      menu->AddItem(QStringLiteral("bold"), QStringLiteral("&Podebljano"));
      menu->AddItem(QStringLiteral("italic"), QStringLiteral("&Kurziv"));
      menu->AddItem(QStringLiteral("underline"), QStringLiteral("&Podcrtano"));
    }
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this,
            [this, menu] { menu->PopupMenu(this); });
    connect(menu, &syLibClsPopUpMenu::ItemClick, this, [this, box](const QString& key) {
      ToggleFormat(box, key);
      changed();
    });
  }
  connect(cmdb_hmtxt, &QPushButton::clicked, this, [=, this] { editor(rtxt_zpis_hmtxt); });
  connect(cmdb_mtxt, &QPushButton::clicked, this, [=, this] { editor(rtxt_zpis_mtxt); });
  return tab;
}

QWidget* pr_e_pis1::buildNoteTab() {
  auto* tab = Named<QWidget>(this, "frame_tab_napomena");
  auto* g = new QGridLayout(tab);
  chkb_zpis_rezervacija = Named<QCheckBox>(this, "chkb_zpis_rezervacija");
  chkb_zpis_rezervacija->setText(QStringLiteral("Rezerviracija - uključi u rezerviranu količinu."));
  chkb_zpis_narudzba = Named<QCheckBox>(this, "chkb_zpis_narudzba");
  chkb_zpis_narudzba->setText(QStringLiteral("Narudžba - uključi u naručenu količinu."));
  chkb_zpis_opnnzd = Named<QCheckBox>(this, "chkb_zpis_opnnzd");
  chkb_zpis_opnnzd->setText(QStringLiteral("Reobračun poreza na nivou ukupnog iznosa isprave?:"));
  tdbt_zpis_nap = Text(this, "tdbt_zpis_nap", 255);
  tdbt_zpis_color = Text(this, "tdbt_zpis_color", 10);
  shape_dsif_color = Named<QWidget>(this, "shape_dsif_color");
  shape_dsif_color->setFixedSize(24, 24);
  shape_dsif_color->setAutoFillBackground(true);
  g->addWidget(chkb_zpis_rezervacija, 0, 0, 1, 3);
  g->addWidget(chkb_zpis_narudzba, 1, 0, 1, 3);
  g->addWidget(chkb_zpis_opnnzd, 2, 0, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("Napomena:"), tab), 3, 0);
  g->addWidget(tdbt_zpis_nap, 3, 1, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("Kategorija:"), tab), 4, 0);
  g->addWidget(tdbt_zpis_color, 4, 1);
  g->addWidget(shape_dsif_color, 4, 2);
  connect(tdbt_zpis_color, &QLineEdit::textChanged, this, [this] {
    QPalette p = shape_dsif_color->palette();
    QVector<QVariant> row;
    DbConnection* c = tradedb::connection();
    QColor colour = palette().color(QPalette::Window);
    if (c &&
        tradedb::firstRow(*c, QStringLiteral("DSIF_BCK"), QStringLiteral("DSIF"),
                          QStringLiteral("DSIF_VRS = ? AND DSIF_SIF = ?"),
                          {QStringLiteral("PIS"), tradedb::key(text(tdbt_zpis_color), 10)},
                          &row) == tradedb::Found::Row &&
        tradedb::whole(row[0]) != 0) {
      // The stored colour is 0x00BBGGRR.
      const int v = tradedb::whole(row[0]);
      colour = QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
    }
    p.setColor(QPalette::Window, colour);
    shape_dsif_color->setPalette(p);
  });
  return tab;
}

QWidget* pr_e_pis1::buildOrderTab() {
  auto* tab = Named<QWidget>(this, "frame_tab_nalog");
  auto* g = new QGridLayout(tab);
  tdbt_zpis_bnal = Text(this, "tdbt_zpis_bnal", 40);
  tdbt_zpis_nobj = Text(this, "tdbt_zpis_nobj", 40);
  tdbt_zpis_bugo = Text(this, "tdbt_zpis_bugo", 50);
  cbox_zpis_bugo = Named<QComboBox>(this, "cbox_zpis_bugo");
  g->addWidget(new QLabel(QStringLiteral("Broj naloga:"), tab), 0, 0);
  g->addWidget(tdbt_zpis_bnal, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Objekt:"), tab), 1, 0);
  g->addWidget(tdbt_zpis_nobj, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Broj ugovora:"), tab), 2, 0);
  g->addWidget(tdbt_zpis_bugo, 2, 1);
  g->addWidget(cbox_zpis_bugo, 2, 2);
  return tab;
}

QWidget* pr_e_pis1::buildTermsTab() {
  auto* tab = Named<QWidget>(this, "frame_tab_vuz");
  auto* g = new QGridLayout(tab);
  tdbt_zpis_vuz_kontakt = Text(this, "tdbt_zpis_vuz_kontakt", 50);
  tdbt_zpis_vuz_vasznak = Text(this, "tdbt_zpis_vuz_vasznak", 50);
  tdbd_zpis_vuz_datvasznak = Date(this, "tdbd_zpis_vuz_datvasznak");
  tdbt_zpis_vuz_nasznak = Text(this, "tdbt_zpis_vuz_nasznak", 50);
  tdbd_zpis_vuz_datnasznak = Date(this, "tdbd_zpis_vuz_datnasznak");
  tdbt_zpis_vuz_dostava = Text(this, "tdbt_zpis_vuz_dostava", 50);
  tdbt_zpis_vuz_placanje = Text(this, "tdbt_zpis_vuz_placanje", 50);
  tdbt_zpis_vuz_izvzak = Text(this, "tdbt_zpis_vuz_izvzak", 50);
  tdbt_zpis_vuz_paritet = Text(this, "tdbt_zpis_vuz_paritet", 50);
  tdbt_zpis_vuz_vrijedi = Text(this, "tdbt_zpis_vuz_vrijedi", 50);
  tdbt_zpis_vuz_jezik = Text(this, "tdbt_zpis_vuz_jezik", 3);
  cbox_zpis_vuz_kontakt = Named<QComboBox>(this, "cbox_zpis_vuz_kontakt");
  cbox_zpis_vuz_dostava = Named<QComboBox>(this, "cbox_zpis_vuz_dostava");
  cbox_zpis_vuz_placanje = Named<QComboBox>(this, "cbox_zpis_vuz_placanje");
  cbox_zpis_vuz_paritet = Named<QComboBox>(this, "cbox_zpis_vuz_paritet");
  cbox_zpis_vuz_vrijedi = Named<QComboBox>(this, "cbox_zpis_vuz_vrijedi");
  cbox_zpis_vuz_jezik = Named<QComboBox>(this, "cbox_zpis_vuz_jezik");
  int r = 0;
  for (auto [caption, field, second] :
       {std::tuple<const char*, QWidget*, QWidget*>{"Kontakt:", tdbt_zpis_vuz_kontakt,
                                                    cbox_zpis_vuz_kontakt},
        {"Vaš znak / datum:", tdbt_zpis_vuz_vasznak, tdbd_zpis_vuz_datvasznak},
        {"Naš znak / datum:", tdbt_zpis_vuz_nasznak, tdbd_zpis_vuz_datnasznak},
        {"Rok isporuke:", tdbt_zpis_vuz_dostava, cbox_zpis_vuz_dostava},
        {"Plaćanje:", tdbt_zpis_vuz_placanje, cbox_zpis_vuz_placanje},
        {"Izvozna klauzula:", tdbt_zpis_vuz_izvzak, nullptr},
        {"Paritet:", tdbt_zpis_vuz_paritet, cbox_zpis_vuz_paritet},
        {"Ponuda vrijedi:", tdbt_zpis_vuz_vrijedi, cbox_zpis_vuz_vrijedi},
        {"Jezik:", tdbt_zpis_vuz_jezik, cbox_zpis_vuz_jezik}}) {
    g->addWidget(new QLabel(QString::fromUtf8(caption), tab), r, 0);
    g->addWidget(field, r, 1);
    if (second) g->addWidget(second, r, 2);
    ++r;
  }
  return tab;
}

QWidget* pr_e_pis1::buildHistoryTab() {
  auto* tab = Named<QWidget>(this, "frame_tab_povijest");
  auto* v = new QVBoxLayout(tab);
  TDBGridSysLog = Named<SyGrid>(tab, "TDBGridSysLog");
  v->addWidget(TDBGridSysLog);
  return tab;
}

void pr_e_pis1::buildLines() {
  auto* frame = Named<QWidget>(this, "frame_pozicije");
  auto* v = new QVBoxLayout(frame);
  QList<QPushButton*> made;
  v->addLayout(linesRow(frame,
                        {{"cmdb_poz_importminv", QStringLiteral("&Uvezi iz mobilne liste")},
                         {"cmdb_poz_exportminv", QStringLiteral("&Izvezi u mobilnu listu")},
                         {"cmdb_poz_moveup", QStringLiteral("▲")},
                         {"cmdb_poz_movedown", QStringLiteral("▼")}},
                        &made),
               1);
  cmdb_poz_importminv = made[0];
  cmdb_poz_exportminv = made[1];
  cmdb_poz_moveup = made[2];
  cmdb_poz_movedown = made[3];
  cmdb_poz_moveup->setToolTip(QStringLiteral("Pomakni stavku gore"));
  cmdb_poz_movedown->setToolTip(QStringLiteral("Pomakni stavku dolje"));
  cmdb_poz_moveup->setVisible(profile(51));
  cmdb_poz_movedown->setVisible(profile(51));
  connect(cmdb_poz_moveup, &QPushButton::clicked, this, [this] { moveLine(-1); });
  connect(cmdb_poz_movedown, &QPushButton::clicked, this, [this] { moveLine(1); });
  connect(cmdb_poz_importminv, &QPushButton::clicked, this, [this] {
    if (Zaglavlje_Provjera())
      FormRegistry::Current().Run(QStringLiteral("pr_e_pis1.UvozMobilneListe"),
                                  {QVariant::fromValue<QObject*>(this)});
  });
  connect(cmdb_poz_exportminv, &QPushButton::clicked, this, [this] {
    if (Zaglavlje_Provjera())
      FormRegistry::Current().Run(QStringLiteral("pr_e_pis1.IzvozMobilneListe"),
                                  {QVariant::fromValue<QObject*>(this)});
  });
  const std::pair<TdbNumber**, std::pair<const char*, const char*>> sums[] = {
      {&tdbn_uk_pvsp, {"tdbn_uk_pvsp", "Pr.vr.s porezom:"}},
      {&tdbn_uk_impr, {"tdbn_uk_impr", "Popust:"}},
      {&tdbn_uk_pvbp, {"tdbn_uk_pvbp", "Pr.vr.bez poreza:"}},
      {&tdbn_uk_ir, {"tdbn_uk_ir", "Rabat:"}},
      {&tdbn_uk_isr, {"tdbn_uk_isr", "Super rabat:"}},
      {&tdbn_uk_vbp, {"tdbn_uk_vbp", "Vrij.bez poreza:"}},
      {&tdbn_uk_ip, {"tdbn_uk_ip", "Porez:"}},
      {&tdbn_uk_vsp, {"tdbn_uk_vsp", "Vrij.s porezom"}}};
  auto* g = new QGridLayout;
  int i = 0;
  for (const auto& [ptr, names] : sums) {
    *ptr = Number(frame, names.first, kAmount);
    (*ptr)->setReadOnly(true);
    g->addWidget(new QLabel(QString::fromUtf8(names.second), frame), i / 4, (i % 4) * 2);
    g->addWidget(*ptr, i / 4, (i % 4) * 2 + 1);
    ++i;
  }
  v->addLayout(g);
  PopUpMenuPoz->AddItem(QStringLiteral("addtxt"), QStringLiteral("&Dodaj stavku opisa"));
  PopUpMenuPoz->AddItem({}, {}, syLibClsPopUpMenu::Separator);
}

void pr_e_pis1::gridColumns() {
  TDBGrid1->setRecordset(lines_.get());
  const SessionSettings& s = app().session.settings;
  const QString value = QStringLiteral("###,###,##0.00;;#;#");
  const int decimals = s.DCFG_TRG_BRDECMJE > 0 ? s.DCFG_TRG_BRDECMJE : 4;
  const QString listPrice = decimals > 2 ? QStringLiteral("###,###,##0.00") +
                                               QString(decimals - 2, QLatin1Char('#')) +
                                               QStringLiteral(";;#;#")
                                         : QStringLiteral("###,###,##0.00##;;#;#");
  const auto col = [](const char* caption, const char* f, double width, const QString& fmt,
                      bool right = false) {
    SyGridColumn c(QString::fromUtf8(caption), QLatin1String(f), width);
    c.numberFormat = fmt;
    if (right || !fmt.isEmpty()) c.alignment = SyGridColumn::AlignRight;
    return c;
  };
  const char* pak = s.DCFG_TRG_KOMADI == 1 ? "Komadi" : "Pak.";
  QVector<SyGridColumn> cols = {
      col("", "PPIS_POZ", 500, {}),
      col("", "PPIS_VP", 300, {}),
      col("Šifra artikla", "PPIS_ART", s.TRGMAXLENSIFART > 19 ? 2800 : 1500, {}),
      col("Naziv artikla", "PPIS_NART", 3000, {}),
      col("", "PPIS_JART", 500, {}),
      col(pak, "PPIS_PAK", 800, {}, true),
      col("Količina", "PPIS_KOL", 1100, {}, true),
      col("Pr.cij.bez PDV", "PPIS_PCBP", 1200, listPrice),
      col("Pr.vr.bez PDV", "PPIS_PVBP", 1200, QStringLiteral("###,###,##0.00##;;#;#")),
      col("Rabat (%)", "PPIS_SR", 900, value),
      col("S.Rabat (%)", "PPIS_SSR", 900, value),
      col("Cijena bez PDV", "PPIS_CBP", 1200, value),
      col("Vrij.bez PDV", "PPIS_VBP", 1200, value),
      col("Porez (%)", "PPIS_STP", 900, value),
      col("Cijena s PDV", "PPIS_CSP", 1200, value),
      col("Vrij. s PDV", "PPIS_VSP", 1200, value),
      col("Prod.cij.u valuti", "PPIS_PCBPV", 1200, value),
      col("Prod.vrij.u valuti", "PPIS_PVBPV", 1200, value),
      col("Nabavna cijena", "PPIS_NC", 1200, value),
      col("RUC(%)", "PPIS_RUC", 900, value),
      col("Kat.broj", "PPIS_KART", 1200, {}),
      col("Slika?", "PPIS_PICPRINT", 600, {})};
  for (SyGridColumn& c : cols) {
    const QString f = c.dataField;
    if (f == QLatin1String("PPIS_PAK"))
      c.visible = s.DCFG_TRG_PAKIRANJE == 1 || s.DCFG_TRG_KOMADI == 1;
    if (f == QLatin1String("PPIS_NC") || f == QLatin1String("PPIS_RUC"))
      c.visible = s.DCFG_KOR == 20;
    if (f == QLatin1String("PPIS_PICPRINT")) c.visible = s.DCFG_TRG_UPICTURE == 1;
  }
  // The catalogue number right behind the article code.
  if (s.DCFG_TRG_ADDKAT == 1) cols.move(20, 3);
  TDBGrid1->setColumns(cols);
  TDBGrid1->setLayoutKey(QStringLiteral("PPIS"), auxdoc::PpisTable());
  sy_util::GridLoadLayout(QStringLiteral("PPIS"), TDBGrid1);
}

bool pr_e_pis1::Open(int mode, int kind, Recordset& list, const QString& filterJed,
                     const QString& filterIsp) {
  pr_e_pis1 form;
  switch (mode) {
    case New:
      form.Isprava_Add(kind, list, filterJed, filterIsp);
      break;
    case Edit:
      form.Isprava_Edit(kind, list);
      break;
    default:
      form.Isprava_View(kind, list);
  }
  return true;
}

void pr_e_pis1::Isprava_Add(int kind, Recordset& list, const QString& filterJed,
                            const QString& filterIsp) {
  setWindowTitle(QStringLiteral("Dodavanje..."));
  open(New, kind, list, filterJed, filterIsp);
}

void pr_e_pis1::Isprava_Edit(int kind, Recordset& list) {
  setWindowTitle(QStringLiteral("Ispravak..."));
  open(Edit, kind, list, {}, {});
}

void pr_e_pis1::Isprava_View(int kind, Recordset& list) {
  setWindowTitle(QStringLiteral("Uvid..."));
  open(View, kind, list, {}, {});
}

void pr_e_pis1::open(int mode, int kind, Recordset& list, const QString& filterJed,
                     const QString& filterIsp) {
  kind_ = qBound(1, kind, 9);
  lbl_isprava->setText(QString::fromUtf8(kLabels[kind_ - 1]));
  // A purchase order has no buyer's order number; its date is the delivery date.
  tdbt_zpis_bnar->setVisible(kind_ != 5);
  tdbt_zpis_bnar->setEnabled(kind_ != 5);
  if (auto* l = findChild<QLabel*>(QStringLiteral("lbl_zpis_bnar")))
    l->setText(kind_ == 5 ? QStringLiteral("Dat.isp:") : QStringLiteral("Narudžba / datum:"));
  beginOpen(mode, list);
  Pripremi(filterJed, filterIsp);
  finishOpen(false);
  const bool view = mode == View;
  tbok->setEnabled(!view);
  for (QPushButton* b : {cmdb_poz_importminv, cmdb_poz_moveup, cmdb_poz_movedown})
    b->setEnabled(!view);
  cmdb_poz_exportminv->setEnabled(true);
  const int greyed = view ? syLibClsPopUpMenu::Greyed : 0;
  PopUpMenuPoz->AddItem(QStringLiteral("addcopy"),
                        QStringLiteral("&Dodaj novu stavku kao kopiju označene [SHIFT][F9]"), 0,
                        greyed);
  PopUpMenuPoz->AddItem({}, {}, syLibClsPopUpMenu::Separator);
  PopUpMenuPoz->AddItem(QStringLiteral("editnor"), QStringLiteral("&Uvid/Ispravi složeni artikl"),
                        0, greyed);
  PopUpMenuPoz->AddItem({}, {}, syLibClsPopUpMenu::Separator);
  PopUpMenuPoz->AddItem(QStringLiteral("importminv"),
                        QStringLiteral("&Uvezi stavke iz mobilne liste"), 0, greyed);
  PopUpMenuPoz->AddItem(QStringLiteral("exportminv"),
                        QStringLiteral("&Izvezi stavke u mobilnu listu"));
  PopUpMenuPoz->AddItem({}, {}, syLibClsPopUpMenu::Separator);
  PopUpMenuPoz->AddItem(QStringLiteral("moveup"), QStringLiteral("&Pomakni stavku gore"), 0,
                        greyed);
  PopUpMenuPoz->AddItem(QStringLiteral("movedown"), QStringLiteral("&Pomakni stavku dolje"), 0,
                        greyed);
  PopUpMenuPoz->AddItem({}, {}, syLibClsPopUpMenu::Separator);
  PopUpMenuPoz->AddItem(QStringLiteral("copymem"),
                        QStringLiteral("&Kopiraj stavke u međuspremnik"));
  TabOne_Zaglavlje->setCurrentIndex(0);
  exec();
}

void pr_e_pis1::fillEarlierValues() {
  DbConnection* c = tradedb::connection();
  const QString zpis = auxdoc::ZpisTable();
  const auto fill = [&](QComboBox* box, const char* column) {
    box->clear();
    DbResult r;
    if (!c || zpis.isEmpty() ||
        !c->query(QStringLiteral("SELECT DISTINCT %1 FROM %2 ORDER BY %1")
                      .arg(QLatin1String(column), zpis),
                  {}, r))
      return;
    for (const auto& row : r.rows) box->addItem(tradedb::text(row[0]));
  };
  fill(cbox_zpis_notp, "ZPIS_NOTP");
  fill(cbox_zpis_rokisp, "ZPIS_ROKISP");
  fill(cbox_zpis_opl, "ZPIS_OPL");
  cbox_zpis_bugo->clear();
  for (QComboBox* b : {cbox_zpis_vuz_kontakt, cbox_zpis_vuz_dostava, cbox_zpis_vuz_placanje,
                       cbox_zpis_vuz_paritet, cbox_zpis_vuz_vrijedi, cbox_zpis_vuz_jezik})
    b->clear();
  if (profile(51)) {
    fill(cbox_zpis_vuz_kontakt, "ZPIS_GRV_KONTAKT");
    fill(cbox_zpis_vuz_dostava, "ZPIS_GRV_DOSTAVA");
    fill(cbox_zpis_vuz_placanje, "ZPIS_GRV_PLACANJE");
    fill(cbox_zpis_vuz_paritet, "ZPIS_GRV_PARITET");
    fill(cbox_zpis_vuz_vrijedi, "ZPIS_GRV_VRIJEDI");
  }
  cbox_zpis_vuz_jezik->addItems(
      {QStringLiteral("HRV-Hrvatski jezik"), QStringLiteral("ENG-Engleski jezik")});
  cbox_zpis_vuz_jezik->setCurrentIndex(1);
}

void pr_e_pis1::Pripremi(const QString& filterJed, const QString& filterIsp) {
  rules_ = true;
  for (TdbText* t : findChildren<TdbText*>()) t->setValue(QString());
  for (TdbDate* d : findChildren<TdbDate*>()) d->setValue(QVariant());
  for (TdbNumber* n : findChildren<TdbNumber*>()) n->setValue(0);
  for (SyRichTextBox* r : {rtxt_zpis_hmtxt, rtxt_zpis_mtxt}) r->clear();
  tdbt_zpis_oval->setValue(app().euro.DCFG_VAL);
  tdbn_zpis_tval->setValue(1);
  tdbt_zpis_vuz_kontakt->setValue(app().session.user.SUSR_NAZ);
  chkb_zpis_rezervacija->setChecked(false);
  chkb_zpis_narudzba->setChecked(false);
  chkb_zpis_opnnzd->setChecked(app().session.settings.DCFG_POS_OPNNZD == 1);
  fillEarlierValues();
  lines_->Close();
  lines_->Open();
  components_->Close();
  components_->Open();
  components_->SetSort(QStringLiteral("SRNL_TRID,SRNL_POZ"));
  totals_ = auxdoc::Totals();
  rules_ = false;
  Recordset& list = *list_;
  const bool onRow = list.IsOpen() && list.RecordCount() > 0 && !list.Eof() && !list.Bof();
  if (mode_ == New) {
    const auto filter = [](const QString& f, int width) {
      return f.isEmpty() || f.contains(QLatin1String("<Sve>")) ? QString()
                                                               : f.left(width).trimmed();
    };
    QString jed = filter(filterJed, 4), isp = filter(filterIsp, 3);
    if (filterJed.isEmpty() && onRow)
      jed = tradedb::text(list.Fields(QStringLiteral("ZPIS_JED")).Value());
    if (filterIsp.isEmpty() && onRow)
      isp = tradedb::text(list.Fields(QStringLiteral("ZPIS_ISP")).Value());
    tdbt_zpis_jed->setValue(jed.trimmed());
    tdbt_zpis_isp->setValue(isp.trimmed());
    proposeNumber();
    tdbd_zpis_dat->setValue(QDate::currentDate());
    tdbt_zpis_time->setValue(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
  } else if (onRow) {
    PrikaziZaglavlje();
    PrikaziStavke();
  }
  showTotals();
}

void pr_e_pis1::PrikaziZaglavlje() {
  Recordset& l = *list_;
  const auto f = [&l](const char* name) { return l.Fields(QLatin1String(name)).Value(); };
  const auto t = [&](const char* name) { return tradedb::text(f(name)); };
  const auto date = [&](const char* name) {
    const QDate d = tradedb::date(f(name));
    return d.isValid() && d != QDate(1899, 12, 30) ? QVariant(d) : QVariant();
  };
  tdbt_zpis_jed->setValue(t("ZPIS_JED").trimmed());
  tdbt_zpis_isp->setValue(t("ZPIS_ISP").trimmed());
  tdbn_zpis_rbr->setValue(tradedb::whole(f("ZPIS_RBR")));
  tdbt_zpis_par->setValue(t("ZPIS_PAR").trimmed());
  // The stored values prevail over what the partner and kind filled.
  rules_ = true;
  for (auto [box, column] : {std::pair{tdbt_zpis_time, "ZPIS_TIME"},
                             {tdbt_zpis_npar, "ZPIS_NPAR"},
                             {tdbt_zpis_opar, "ZPIS_OPAR"},
                             {tdbt_zpis_upar, "ZPIS_UPAR"},
                             {tdbt_zpis_dpar, "ZPIS_DPAR"},
                             {tdbt_zpis_ppar, "ZPIS_PPAR"},
                             {tdbt_zpis_mpar, "ZPIS_MPAR"},
                             {tdbt_zpis_ndpar, "ZPIS_NDPAR"},
                             {tdbt_zpis_pri, "ZPIS_PRI"},
                             {tdbt_zpis_notp, "ZPIS_NOTP"},
                             {tdbt_zpis_rokisp, "ZPIS_ROKISP"},
                             {tdbt_zpis_bugo, "ZPIS_BUGO"},
                             {tdbt_zpis_bnar, "ZPIS_BNAR"},
                             {tdbt_zpis_vpl, "ZPIS_VPL"},
                             {tdbt_zpis_opl, "ZPIS_OPL"},
                             {tdbt_zpis_mpla, "ZPIS_MPLA"},
                             {tdbt_zpis_kom, "ZPIS_KOM"},
                             {tdbt_zpis_kospp, "ZPIS_KOSPP"},
                             {tdbt_zpis_kostp, "ZPIS_KOSTP"},
                             {tdbt_zpis_bnal, "ZPIS_BNAL"},
                             {tdbt_zpis_nobj, "ZPIS_NOBJ"},
                             {tdbt_zpis_nap, "ZPIS_NAP"},
                             {tdbt_zpis_vuz_kontakt, "ZPIS_GRV_KONTAKT"},
                             {tdbt_zpis_vuz_vasznak, "ZPIS_GRV_VASZNAK"},
                             {tdbt_zpis_vuz_nasznak, "ZPIS_GRV_NASZNAK"},
                             {tdbt_zpis_vuz_dostava, "ZPIS_GRV_DOSTAVA"},
                             {tdbt_zpis_vuz_placanje, "ZPIS_GRV_PLACANJE"},
                             {tdbt_zpis_vuz_izvzak, "ZPIS_GRV_IZVZAK"},
                             {tdbt_zpis_vuz_paritet, "ZPIS_GRV_PARITET"},
                             {tdbt_zpis_vuz_vrijedi, "ZPIS_GRV_VRIJEDI"},
                             {tdbt_zpis_vuz_jezik, "ZPIS_GRV_JEZIK"}})
    box->setValue(t(column).trimmed());
  tdbt_zpis_htxt->blockSignals(true);
  tdbt_zpis_htxt->setValue(t("ZPIS_HTXT").trimmed());
  tdbt_zpis_htxt->blockSignals(false);
  const std::array<QString, 3> codes = auxdoc::RazdvojiKodove(t("ZPIS_TXT"));
  for (auto [box, i] : {std::pair{tdbt_zpis_txt, 0}, {tdbt_zpis_txt2, 1}, {tdbt_zpis_txt3, 2}}) {
    box->blockSignals(true);
    box->setValue(codes[size_t(i)]);
    box->blockSignals(false);
  }
  if (profile(51)) {
    rtxt_zpis_hmtxt->setTextRTF(t("ZPIS_HMTXT"));
    rtxt_zpis_mtxt->setTextRTF(t("ZPIS_MTXT"));
  } else {
    rtxt_zpis_hmtxt->setPlainText(t("ZPIS_HMTXT"));
    rtxt_zpis_mtxt->setPlainText(t("ZPIS_MTXT"));
  }
  tdbd_zpis_dat->setValue(date("ZPIS_DAT"));
  tdbd_zpis_dnar->setValue(date("ZPIS_DNAR"));
  tdbd_zpis_ddvo->setValue(date("ZPIS_DDVO"));
  tdbn_zpis_bdan->setValue(tradedb::whole(f("ZPIS_BDAN")));
  tdbd_zpis_dpla->setValue(date("ZPIS_DPLA"));
  tdbd_zpis_vuz_datvasznak->setValue(date("ZPIS_GRV_DATVASZNAK"));
  tdbd_zpis_vuz_datnasznak->setValue(date("ZPIS_GRV_DATNASZNAK"));
  const QString oval = t("ZPIS_OVAL").trimmed();
  tdbt_zpis_oval->setValue(oval.isEmpty() ? app().euro.DCFG_VAL : oval);
  tdbn_zpis_tval->setValue(tradedb::num(f("ZPIS_TVAL")));
  const int color = tradedb::whole(f("ZPIS_COLOR"));
  tdbt_zpis_color->setValue(color == 0 ? QString() : QString::number(color));
  chkb_zpis_rezervacija->setChecked(tradedb::whole(f("ZPIS_REZERVACIJA")) == 1);
  chkb_zpis_narudzba->setChecked(tradedb::whole(f("ZPIS_NARUDZBA")) == 1);
  chkb_zpis_opnnzd->setChecked(
      auxdoc::ReobracunUkljucen(t("ZPIS_OPNNZD"), app().session.settings.DCFG_POS_OPNNZD == 1));
  rules_ = false;
}

void pr_e_pis1::PrikaziStavke() {
  QString error;
  TDBGrid1->setRecordset(nullptr);
  if (!auxdoc::PrikaziStavke(text(tdbt_zpis_jed), text(tdbt_zpis_isp),
                             qint32(tdbn_zpis_rbr->toDouble()), *lines_, *components_, &totals_,
                             &error))
    app().err.Log(0, error, QLatin1String(auxdoc::Module), QStringLiteral("PrikaziStavke"),
                  QLatin1String(auxdoc::Module));
  TDBGrid1->setRecordset(lines_.get());
}

void pr_e_pis1::showTotals() {
  const std::pair<TdbNumber*, auxdoc::Total> shown[] = {
      {tdbn_uk_pvbp, auxdoc::UkPvbp}, {tdbn_uk_ir, auxdoc::UkIr},    {tdbn_uk_isr, auxdoc::UkIsr},
      {tdbn_uk_vbp, auxdoc::UkVbp},   {tdbn_uk_ip, auxdoc::UkIp},    {tdbn_uk_vsp, auxdoc::UkVsp},
      {tdbn_uk_impr, auxdoc::UkImpr}, {tdbn_uk_pvsp, auxdoc::UkPvsp}};
  for (const auto& [box, t] : shown) box->setValue(QVariant::fromValue(totals_[t]));
}

qint32 pr_e_pis1::SljedeciBroj() {
  return auxdoc::SljedeciBroj(text(tdbt_zpis_jed), text(tdbt_zpis_isp));
}

qint32 pr_e_pis1::sljedeciBroj(const QString& jed, const QString& isp) {
  return auxdoc::SljedeciBroj(jed, isp);
}

bool pr_e_pis1::brojPostoji(const QString& jed, const QString& isp, qint32 rbr) {
  return auxdoc::BrojPostoji(jed, isp, rbr);
}

QString pr_e_pis1::brojPostojiPoruka() const {
  return QStringLiteral("Broj isprave postoji.");
}

void pr_e_pis1::jedChanged() {
  const auxdoc::Jedinica j = auxdoc::JedinicaPodaci(text(tdbt_zpis_jed));
  tdbn_pjed_tip->setValue(j.tip);
  tdbn_pjed_nic->setValue(j.nic);
  if (j.found && mode_ == New && !rules_) proposeNumber();
  tdbt_zpis_vpl->setValue(auxdoc::VrstaPlacanjaJedinice(j.tip));
}

void pr_e_pis1::ispChanged() {
  const auxdoc::Vrsta v = auxdoc::VrstaPodaci(text(tdbt_zpis_isp), kind_);
  tdbn_risp_tip->setValue(v.tip);
  tdbn_risp_pcbp->setValue(v.pcbp);
  if (!v.found) {
    chkb_zpis_rezervacija->setEnabled(false);
    chkb_zpis_narudzba->setEnabled(false);
    return;
  }
  if (!v.family) {
    // A kind of another family is no kind of this form.
    chkb_zpis_rezervacija->setEnabled(false);
    chkb_zpis_narudzba->setEnabled(false);
    tdbt_zpis_isp->setValue(QString());
    return;
  }
  if (!v.vpl.isEmpty()) tdbt_zpis_vpl->setValue(v.vpl);
  if (!v.txt.isEmpty() && text(tdbt_zpis_txt).trimmed().isEmpty()) tdbt_zpis_txt->setValue(v.txt);
  chkb_zpis_rezervacija->setEnabled(v.rezervacija);
  chkb_zpis_narudzba->setEnabled(v.narudzba);
  if (mode_ == New && !rules_) proposeNumber();
}

void pr_e_pis1::parChanged() {
  const auxdoc::Partner p = auxdoc::PartnerPodaci(text(tdbt_zpis_par));
  // The partner's contracts, "|"-separated, are the list of the contract number.
  cbox_zpis_bugo->clear();
  for (const QString& contract : p.bugo.split(QLatin1Char('|'), Qt::SkipEmptyParts))
    if (!contract.trimmed().isEmpty()) cbox_zpis_bugo->addItem(contract.trimmed());
  if (!p.found) {
    tdbt_zpis_pri->setValue(QString());
    tdbn_part_rsustav->setValue(1);
    tdbn_part_orab->setValue(0);
    tdbn_part_rgru->setValue(0);
    tdbn_part_kupgra->setValue(0);
    cmdb_kupac_kupgra->hide();
    return;
  }
  tdbn_part_rsustav->setValue(p.rsustav);
  tdbn_part_orab->setValue(p.orab);
  tdbn_part_rgru->setValue(p.rgru);
  tdbn_part_kupgra->setValue(p.kupgra);
  cmdb_kupac_kupgra->setVisible(p.kupgra == 1);
  if (!p.vpl.isEmpty()) tdbt_zpis_vpl->setValue(p.vpl);
  if (!p.opl.isEmpty()) {
    tdbt_zpis_opl->setValue(p.opl);
    tdbt_zpis_vuz_placanje->setValue(p.opl);
  }
  tdbn_zpis_bdan->setValue(profile(57) ? 0 : p.bdan);
  tdbt_zpis_mpla->setValue(auxdoc::PozivNaBroj(kind_, text(tdbt_zpis_jed), text(tdbt_zpis_isp),
                                               qint32(tdbn_zpis_rbr->toDouble()),
                                               text(tdbt_zpis_par)));
  if (!sy_util::IsGodinaEur())
    tdbt_zpis_oval->setValue(p.val.isEmpty() ? app().euro.DCFG_VAL : p.val);
  tdbt_zpis_npar->setValue(p.naz);
  tdbt_zpis_opar->setValue(p.opi);
  tdbt_zpis_upar->setValue(p.uli);
  tdbt_zpis_dpar->setValue(p.drz);
  tdbt_zpis_ppar->setValue(p.ptt);
  tdbt_zpis_mpar->setValue(p.mje);
  tdbt_zpis_ndpar->setValue(p.ndrz);
  tdbt_zpis_pri->setValue(p.prvaAdresa);
  // The note is for the user choosing the partner, not for a document being opened.
  if (!p.txt.isEmpty() && !preparing_)
    app().msg.MsgBox(auxdoc::NapomenaPartnera(p.txt), SyLibClsMsg::Information, app().appTitle);
}

void pr_e_pis1::parLeft() {
  if (preparing_ || closing_) return;
  const auxdoc::Partner p = auxdoc::PartnerPodaci(text(tdbt_zpis_par));
  if (!p.found || p.aktivan) return;
  codelookup::warn(QStringLiteral("Šifra partnera je NEAKTIVNA!"));
  tdbt_zpis_par->setValue(QString());
  tdbt_zpis_par->setFocus();
}

void pr_e_pis1::datChanged() {
  if (rules_) return;
  const QVariant d = tdbd_zpis_dat->value();
  if (!profile(51)) tdbd_zpis_ddvo->setValue(d);
  if (kind_ == 5) tdbd_zpis_dnar->setValue(d);
  if (profile(51)) tdbd_zpis_vuz_datnasznak->setValue(d);
}

void pr_e_pis1::dueDate() {
  if (rules_) return;
  if (tdbd_zpis_ddvo->isNull()) return;
  tdbd_zpis_dpla->setValue(tdbd_zpis_ddvo->date().addDays(qint64(tdbn_zpis_bdan->toDouble())));
}

void pr_e_pis1::codeName(TdbText* code, TdbText* name, bool kome) {
  bool found = false, inactive = false;
  const QString n = kome ? auxdoc::NazivKomercijaliste(text(code), &found, &inactive)
                         : auxdoc::NazivKontakta(text(code), &found, &inactive);
  if (!found) {
    name->setValue(QString());
  } else if (inactive) {
    if (!preparing_)
      codelookup::warn(kome ? QStringLiteral("Šifra komercijaliste je NEAKTIVNA!")
                            : QStringLiteral("Šifra kontakt osobe je NEAKTIVNA!"));
  } else {
    name->setValue(n);
  }
}

void pr_e_pis1::lowerText(int which) {
  TdbText* code = which == 1 ? tdbt_zpis_txt : which == 2 ? tdbt_zpis_txt2 : tdbt_zpis_txt3;
  bool found = false;
  const QString t = auxdoc::TekstKoda(text(code), &found);
  if (which == 1) {
    rtxt_zpis_mtxt->setPlainText(t);
    return;
  }
  if (!found) return;
  const QString before = rtxt_zpis_mtxt->toPlainText();
  rtxt_zpis_mtxt->setPlainText(before.isEmpty() ? t : before + QLatin1Char('\n') + t);
}

bool pr_e_pis1::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::FocusOut) {
    if (auto* d = qobject_cast<TdbDate*>(watched)) {
      // A partly typed date (the day alone, day and month) is completed from today and the
      // business year before the box reads it.
      const QString typed = d->text().trimmed();
      if (!typed.isEmpty() && !typed.contains(QLatin1Char('.'))) {
        // One digit is the day: the completion reads the day from two places.
        const QString full =
            sy_util::DopuniDatum(typed.size() == 1 ? QLatin1Char('0') + typed : typed);
        if (QDate::fromString(full, QStringLiteral("dd.MM.yyyy")).isValid()) d->setText(full);
      }
    } else {
      fieldLeft(watched);
    }
  }
  return DocHeaderForm::eventFilter(watched, e);
}

void pr_e_pis1::fieldLeft(QObject* w) {
  if (w == tdbt_zpis_par) {
    parLeft();
  } else if (w == tdbt_zpis_opl) {
    tdbt_zpis_vuz_placanje->setValue(text(tdbt_zpis_opl));
  } else if (w == tdbt_zpis_rokisp) {
    tdbt_zpis_vuz_dostava->setValue(text(tdbt_zpis_rokisp));
  } else if (w == tdbt_zpis_notp) {
    tdbt_zpis_vuz_paritet->setValue(text(tdbt_zpis_notp));
  }
}

void pr_e_pis1::moveLine(int by) {
  if (lines_->RecordCount() < 2 || lines_->Eof() || lines_->Bof()) return;
  const int at = lines_->AbsolutePosition();
  const int to = at + by;
  if (to < 1 || to > lines_->RecordCount()) return;
  // The two lines swap their contents and each row keeps its position; the components follow
  // their line through its transaction id. Only the order changes: nothing asks to be saved.
  QVector<int> fields;
  for (int f = 0; f < lines_->FieldCount(); ++f)
    if (lines_->FieldName(f).compare(QLatin1String("PPIS_POZ"), Qt::CaseInsensitive) != 0)
      fields << f;
  const auto take = [&] {
    QVariantList v;
    for (int f : fields) v << lines_->Fields(f).Value();
    return v;
  };
  const auto put = [&](const QVariantList& v) {
    for (int i = 0; i < fields.size(); ++i) lines_->Fields(fields[i]).SetValue(v[i]);
    if (!lines_->Update())
      app().err.Log(lines_->LastErrorNumber(), lines_->LastError(), QLatin1String(auxdoc::Module),
                    QStringLiteral("Stavka_Move"), QLatin1String(auxdoc::Module));
  };
  const QVariantList mine = take();
  lines_->SetAbsolutePosition(to);
  const QVariantList other = take();
  put(mine);
  lines_->SetAbsolutePosition(at);
  put(other);
  lines_->SetAbsolutePosition(to);
}

auxline::Dokument pr_e_pis1::Dokument() const {
  auxline::Dokument d;
  d.kind = kind_;
  d.jed = text(tdbt_zpis_jed).trimmed();
  d.isp = text(tdbt_zpis_isp).trimmed();
  d.rbr = qint32(tdbn_zpis_rbr->toDouble());
  d.dat = dateOf(tdbd_zpis_dat);
  d.par = text(tdbt_zpis_par).trimmed();
  d.pri = text(tdbt_zpis_pri).trimmed();
  d.pjedTip = int(tdbn_pjed_tip->toDouble());
  d.nic = int(tdbn_pjed_nic->toDouble());
  d.oval = text(tdbt_zpis_oval).trimmed();
  d.tval = tdbn_zpis_tval->toDouble();
  if (!tdbn_part_orab->isNull()) d.orab = tdbn_part_orab->toDouble();
  d.rsustav = int(tdbn_part_rsustav->toDouble());
  d.rgru = int(tdbn_part_rgru->toDouble());
  d.risppcbp = int(tdbn_risp_pcbp->toDouble()) == 1;
  d.jezik = text(tdbt_zpis_vuz_jezik).trimmed();
  return d;
}

bool pr_e_pis1::textLine() {
  return !lines_->Eof() && !lines_->Bof() &&
         tradedb::text(lines_->Fields(QStringLiteral("PPIS_VP")).Value()).trimmed().toUpper() ==
             QLatin1String("T");
}

bool pr_e_pis1::Stavka_Otvori(int how) {
  TDBGrid1->setRecordset(nullptr);
  bool done = false;
  if (how != 0 && textLine()) {
    pr_e_pis3 editor(this);
    done = editor.Stavka_EditTxt(kind_, *lines_);
  } else {
    pr_e_pis2 editor(this);
    done = how == 0 ? editor.Stavka_Add(Dokument(), *lines_, *components_, totals_)
                    : editor.Stavka_Edit(Dokument(), *lines_, *components_, totals_);
  }
  TDBGrid1->setRecordset(lines_.get());
  if (done) showTotals();
  return done;
}

void pr_e_pis1::Stavka_AddTxt() {
  if (mode_ == View || !Zaglavlje_Provjera()) return;
  pr_e_pis3 editor(this);
  if (editor.Stavka_AddTxt(kind_, *lines_)) chkb_update->setChecked(true);
  TDBGrid1->setFocus();
}

void pr_e_pis1::Stavka_AddCopy() {
  if (mode_ == View || !Zaglavlje_Provjera()) return;
  pr_e_pis2 editor(this);
  TDBGrid1->setRecordset(nullptr);
  const bool done = editor.Stavka_AddCopy(Dokument(), *lines_, *components_, totals_);
  TDBGrid1->setRecordset(lines_.get());
  if (done) {
    chkb_update->setChecked(true);
    showTotals();
  }
  TDBGrid1->setFocus();
}

void pr_e_pis1::Stavka_EditNormativ() {
  if (lines_->RecordCount() == 0 || lines_->Eof() || lines_->Bof() || !Zaglavlje_Provjera()) return;
  const QString vp =
      tradedb::text(lines_->Fields(QStringLiteral("PPIS_VP")).Value()).trimmed().toUpper();
  if (vp != QLatin1String("S")) {
    app().msg.MsgBox(QStringLiteral("Ova opcija vrijedi samo za složene artikle - artikle tipa S!"),
                     SyLibClsMsg::Information, app().appTitle);
    return;
  }
  if (tradedb::text(lines_->Fields(QStringLiteral("PPIS_TRID")).Value()).trimmed().isEmpty()) {
    app().msg.MsgBox(
        QStringLiteral("Sastavni dijelovi složenog artikla za ovu poziciju nisu definirani i "
                       "koriste se sastavni dijelovi iz normativa.\r\nŽelite li urediti sastavne "
                       "dijelove za ovu poziciju prvo morate ispraviti poziciju a zatim ići na "
                       "uređivanje sastavnih dijelova."),
        SyLibClsMsg::Information, app().appTitle);
    return;
  }
  FormRegistry::Current().Run(QStringLiteral("sy_normativ_edit41.Normativ_Edit"),
                              {QVariant::fromValue<QObject*>(lines_.get()),
                               QVariant::fromValue<QObject*>(components_.get()),
                               QStringLiteral("PPIS"), text(tdbt_zpis_jed).trimmed(), kind_});
}

void pr_e_pis1::lineDeleting() {
  // A composite line takes its components with it.
  if (tradedb::text(lines_->Fields(QStringLiteral("PPIS_VP")).Value()).trimmed().toUpper() ==
      QLatin1String("S")) {
    const RsBookmark at = lines_->Bookmark();
    auxline::ObrisiSastavnice(*components_,
                              tradedb::text(lines_->Fields(QStringLiteral("PPIS_TRID")).Value()));
    lines_->SetBookmark(at);
  }
  auxdoc::DodajUkupno(totals_, *lines_, -1);
}

void pr_e_pis1::lineDeleted() {
  showTotals();
}

void pr_e_pis1::Povijest_Load() {
  DbConnection* c = tradedb::connection();
  const QString sysl = tradedb::yearTable("SYSL");
  history_ = std::make_unique<Recordset>();
  TDBGridSysLog->setRecordset(nullptr);
  if (!c || sysl.isEmpty() ||
      !history_->Open(
          QStringLiteral("SELECT SYSL_MODUL, SYSL_SUSR, SYSL_NUSR, SYSL_DATUM, "
                         "SYSL_CMD, SYSL_ID, SYSL_NAPOMENA, SYSL_TXT FROM %1 WHERE "
                         "SYSL_MODUL = ? AND SYSL_ID = ? ORDER BY SYSL_MODUL, "
                         "SYSL_ID, SYSL_DATUM")
              .arg(sysl),
          *c,
          {tradedb::key(QStringLiteral("ZPIS"), 20),
           tradedb::key(auxdoc::Identifikator(kind_, text(tdbt_zpis_jed), text(tdbt_zpis_isp),
                                              qint32(tdbn_zpis_rbr->toDouble())),
                        25)}))
    return;
  TDBGridSysLog->setRecordset(history_.get());
  TDBGridSysLog->setColumns(
      {{QStringLiteral("Modul"), QStringLiteral("SYSL_MODUL"), 900},
       {QStringLiteral("Korisnik"), QStringLiteral("SYSL_SUSR"), 1200},
       {QStringLiteral("Ime i prezime"), QStringLiteral("SYSL_NUSR"), 2000},
       {QStringLiteral("Datum i vrijeme"), QStringLiteral("SYSL_DATUM"), 1800},
       {QStringLiteral("Radnja"), QStringLiteral("SYSL_CMD"), 900},
       {QStringLiteral("Identifikator"), QStringLiteral("SYSL_ID"), 2200},
       {QStringLiteral("Napomena (operacija)"), QStringLiteral("SYSL_NAPOMENA"), 2500},
       {QString(), QStringLiteral("SYSL_TXT"), 2000}});
}

bool pr_e_pis1::Pohrani() {
  if (mode_ == View) {
    chkb_update->setChecked(false);
    closing_ = true;
    accept();
    return true;
  }
  auxsave::Provjera c;
  c.jed = text(tdbt_zpis_jed).trimmed();
  c.isp = text(tdbt_zpis_isp).trimmed();
  c.par = text(tdbt_zpis_par).trimmed();
  c.pri = text(tdbt_zpis_pri).trimmed();
  c.oval = text(tdbt_zpis_oval).trimmed();
  c.kom = text(tdbt_zpis_kom).trimmed();
  c.kospp = text(tdbt_zpis_kospp).trimmed();
  c.kostp = text(tdbt_zpis_kostp).trimmed();
  c.rbr = qint32(tdbn_zpis_rbr->toDouble());
  c.dat = dateOf(tdbd_zpis_dat);
  c.ddvo = dateOf(tdbd_zpis_ddvo);
  c.tval = tdbn_zpis_tval->toDouble();
  if (const auto refused = auxsave::Pohrani_Provjera(c)) {
    QWidget* target = nullptr;
    switch (refused->polje) {
      case auxsave::Polje::Jed:
        target = tdbt_zpis_jed;
        break;
      case auxsave::Polje::Isp:
        target = tdbt_zpis_isp;
        break;
      case auxsave::Polje::Rbr:
        target = tdbn_zpis_rbr;
        break;
      case auxsave::Polje::Dat:
        target = tdbd_zpis_dat;
        break;
      case auxsave::Polje::Par:
        target = tdbt_zpis_par;
        break;
      case auxsave::Polje::Pri:
        target = tdbt_zpis_pri;
        break;
      case auxsave::Polje::Ddvo:
        target = tdbd_zpis_ddvo;
        break;
      case auxsave::Polje::Oval:
        target = tdbt_zpis_oval;
        break;
      case auxsave::Polje::Kom:
        target = tdbt_zpis_kom;
        break;
      case auxsave::Polje::Kospp:
        target = tdbt_zpis_kospp;
        break;
      case auxsave::Polje::Kostp:
        target = tdbt_zpis_kostp;
        break;
      case auxsave::Polje::Nijedno:
        break;
    }
    if (target) {
      if (refused->tab >= 0 && TabOne_Zaglavlje->currentIndex() != refused->tab)
        TabOne_Zaglavlje->setCurrentIndex(refused->tab);
      if (target->isEnabled()) target->setFocus();
    }
    return false;
  }
  auxsave::Pohrana p;
  p.kind = kind_;
  p.adding = mode_ == New;
  p.jed = c.jed;
  p.isp = c.isp;
  p.rbr = c.rbr;
  p.dat = c.dat;
  const QTime time = QTime::fromString(text(tdbt_zpis_time).trimmed(), QStringLiteral("hh:mm:ss"));
  p.time = (time.isValid() ? time : QTime::currentTime()).toString(QStringLiteral("hh:mm:ss"));
  p.par = c.par;
  p.rezervacija = chkb_zpis_rezervacija->isChecked();
  p.narudzba = chkb_zpis_narudzba->isChecked();
  p.reobracun = chkb_zpis_opnnzd->isChecked();
  p.totals = totals_;
  p.lines = lines_.get();
  p.components = components_.get();
  p.list = list_;
  const bool rtf = profile(51);
  bool colourNumber = false;
  const int colour = text(tdbt_zpis_color).trimmed().toInt(&colourNumber);
  p.ostalo = {{"ZPIS_NPAR", text(tdbt_zpis_npar).left(80)},
              {"ZPIS_OPAR", text(tdbt_zpis_opar).left(80)},
              {"ZPIS_UPAR", text(tdbt_zpis_upar).left(80)},
              {"ZPIS_DPAR", text(tdbt_zpis_dpar).left(3)},
              {"ZPIS_PPAR", text(tdbt_zpis_ppar).left(5)},
              {"ZPIS_MPAR", text(tdbt_zpis_mpar).left(40)},
              {"ZPIS_NDPAR", text(tdbt_zpis_ndpar)},
              {"ZPIS_PRI", c.pri},
              {"ZPIS_NOTP", text(tdbt_zpis_notp).left(30)},
              {"ZPIS_ROKISP", text(tdbt_zpis_rokisp)},
              {"ZPIS_BUGO", text(tdbt_zpis_bugo)},
              {"ZPIS_BNAR", text(tdbt_zpis_bnar)},
              {"ZPIS_DNAR", dayOf(tdbd_zpis_dnar)},
              {"ZPIS_VPL", text(tdbt_zpis_vpl)},
              {"ZPIS_OPL", text(tdbt_zpis_opl)},
              {"ZPIS_DDVO", dayOf(tdbd_zpis_ddvo)},
              {"ZPIS_BDAN", int(tdbn_zpis_bdan->toDouble())},
              {"ZPIS_DPLA", dayOf(tdbd_zpis_dpla)},
              {"ZPIS_MPLA", text(tdbt_zpis_mpla)},
              {"ZPIS_OVAL", c.oval},
              {"ZPIS_TVAL", c.tval},
              {"ZPIS_KOM", c.kom},
              {"ZPIS_KOSPP", c.kospp},
              {"ZPIS_KOSTP", c.kostp},
              {"ZPIS_HTXT", text(tdbt_zpis_htxt).trimmed()},
              {"ZPIS_HMTXT", rtf ? rtxt_zpis_hmtxt->TextRTF() : rtxt_zpis_hmtxt->toPlainText()},
              {"ZPIS_TXT", auxdoc::SpojiKodove(
                               {text(tdbt_zpis_txt), text(tdbt_zpis_txt2), text(tdbt_zpis_txt3)})},
              {"ZPIS_MTXT", rtf ? rtxt_zpis_mtxt->TextRTF() : rtxt_zpis_mtxt->toPlainText()},
              {"ZPIS_BNAL", text(tdbt_zpis_bnal)},
              {"ZPIS_NOBJ", text(tdbt_zpis_nobj)},
              {"ZPIS_COLOR", colourNumber ? colour : 0},
              {"ZPIS_NAP", text(tdbt_zpis_nap)},
              {"ZPIS_GRV_KONTAKT", text(tdbt_zpis_vuz_kontakt)},
              {"ZPIS_GRV_VASZNAK", text(tdbt_zpis_vuz_vasznak)},
              {"ZPIS_GRV_DATVASZNAK", dayOf(tdbd_zpis_vuz_datvasznak)},
              {"ZPIS_GRV_NASZNAK", text(tdbt_zpis_vuz_nasznak)},
              {"ZPIS_GRV_DATNASZNAK", dayOf(tdbd_zpis_vuz_datnasznak)},
              {"ZPIS_GRV_DOSTAVA", text(tdbt_zpis_vuz_dostava)},
              {"ZPIS_GRV_PLACANJE", text(tdbt_zpis_vuz_placanje)},
              {"ZPIS_GRV_IZVZAK", text(tdbt_zpis_vuz_izvzak)},
              {"ZPIS_GRV_PARITET", text(tdbt_zpis_vuz_paritet)},
              {"ZPIS_GRV_VRIJEDI", text(tdbt_zpis_vuz_vrijedi)},
              {"ZPIS_GRV_JEZIK", text(tdbt_zpis_vuz_jezik).left(3)}};
  TDBGrid1->setRecordset(nullptr);
  const bool stored = auxsave::Pohrani(p);
  TDBGrid1->setRecordset(lines_.get());
  // The number actually used is shown, whether stored or not.
  tdbn_zpis_rbr->setValue(p.rbr);
  if (!stored) return false;
  chkb_update->setChecked(false);
  closing_ = true;
  TabOne_Zaglavlje->setCurrentIndex(0);
  accept();
  return true;
}

void pr_e_pis1::LookUp(QWidget* ctrl) {
  // Unit and partner as every document header offers them.
  if (ctrl == tdbt_zpis_jed || ctrl == tdbt_zpis_par) {
    const stockforms::Picker p = stockforms::HeaderPicker(ctrl == tdbt_zpis_jed ? "PJED" : "PART",
                                                          int(tdbn_risp_tip->toDouble()));
    if (!p.list) return;
    if (ctrl->isEnabled()) ctrl->setFocus();
    stockforms::Pick(p, this, ctrl);
    return;
  }
  struct List {
    QWidget* field;
    const char* id;
    QString sql;
    QVariantList params;
    LookupFields fields;
  };
  const QString par = tradedb::key(text(tdbt_zpis_par), 10);
  const auto one = [](QWidget* w, const char* column) {
    return LookupFields{{w->objectName(), QLatin1String(column)}};
  };
  QVector<List> lists = {
      {tdbt_zpis_isp,
       "RISP",
       QStringLiteral("SELECT * FROM RISP WHERE RISP_VRS = ? ORDER BY RISP_VRS"),
       {sy_utrg::PisVrstaIsprave(kind_)},
       one(tdbt_zpis_isp, "RISP_SIF")},
      {tdbt_zpis_pri,
       "DAOT",
       QStringLiteral("SELECT * FROM DAOT WHERE DAOT_PAR = ? ORDER BY DAOT_SIF"),
       {par},
       one(tdbt_zpis_pri, "DAOT_SIF")},
      {tdbt_zpis_dpar,
       "DZEM",
       QStringLiteral("SELECT * FROM DZEM ORDER BY DZEM_OZN"),
       {},
       one(tdbt_zpis_dpar, "DZEM_OZN")},
      {tdbt_zpis_vpl,
       "DVPL",
       QStringLiteral("SELECT * FROM DVPL ORDER BY DVPL_ORD, AUTOID"),
       {},
       one(tdbt_zpis_vpl, "DVPL_NAZ")},
      {tdbt_zpis_oval,
       "DVAL",
       QStringLiteral("SELECT * FROM DVAL ORDER BY DVAL_SIF"),
       {},
       {{tdbt_zpis_oval->objectName(), QStringLiteral("DVAL_OZN")},
        {tdbn_zpis_tval->objectName(), QStringLiteral("DVAL_STEC")}}},
      {tdbt_zpis_kom,
       "KOME",
       QStringLiteral("SELECT * FROM KOME WHERE COALESCE(KOME_AKT, 0) <> 1 ORDER BY KOME_SIF"),
       {},
       one(tdbt_zpis_kom, "KOME_SIF")},
      {tdbt_zpis_kospp,
       "DKOS",
       QStringLiteral("SELECT * FROM DKOS ORDER BY DKOS_SIF"),
       {},
       one(tdbt_zpis_kospp, "DKOS_SIF")},
      {tdbt_zpis_kostp,
       "DKOS",
       QStringLiteral("SELECT * FROM DKOS ORDER BY DKOS_SIF"),
       {},
       one(tdbt_zpis_kostp, "DKOS_SIF")},
      {tdbt_zpis_color,
       "DSIFPIS",
       QStringLiteral("SELECT * FROM DSIF WHERE DSIF_VRS = 'PIS' ORDER BY DSIF_VRS, DSIF_SIF"),
       {},
       one(tdbt_zpis_color, "DSIF_SIF")}};
  for (TdbText* code : {tdbt_zpis_htxt, tdbt_zpis_txt, tdbt_zpis_txt2, tdbt_zpis_txt3})
    lists.push_back({code,
                     "DTXT",
                     QStringLiteral("SELECT * FROM DTXT ORDER BY DTXT_SIF"),
                     {},
                     one(code, "DTXT_SIF")});
  if (app().session.settings.DCFG_TRG_INTOTP == 1)
    lists.push_back({tdbt_zpis_bnar,
                     "ZIOT",
                     QStringLiteral("SELECT * FROM %1 ORDER BY ZIOT_JED, ZIOT_ISP, ZIOT_RBR")
                         .arg(tradedb::yearTable("ZIOT")),
                     {},
                     one(tdbt_zpis_bnar, "ZIOT_RBR")});
  DbConnection* c = tradedb::connection();
  for (const List& l : lists) {
    if (l.field != ctrl || !c) continue;
    Recordset rs;
    if (!sy_brsif::OpenList(rs, QLatin1String(l.id), l.sql, *c, l.params, l.fields)) return;
    if (ctrl->isEnabled()) ctrl->setFocus();
    const QPoint at = ctrl->mapToGlobal(QPoint(0, ctrl->height()));
    const bool addEdit = ctrl != tdbt_zpis_dpar && ctrl != tdbt_zpis_bnar;
    sy_brsif::LookUpSif(QLatin1String(l.id), &rs, this, l.fields, addEdit,
                        float(sy_twips::FromPixels(this, at.x())),
                        float(sy_twips::FromPixels(this, at.y())), QString());
    changed();
    return;
  }
}

void pr_e_pis1::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  // Enter in an empty code field opens its list.
  if (Shift == 0 && KeyCode == sy_keys::Return &&
      (ctrl == tdbt_zpis_jed || ctrl == tdbt_zpis_isp || ctrl == tdbt_zpis_par ||
       ctrl == tdbt_zpis_pri || ctrl == tdbt_zpis_dpar || ctrl == tdbt_zpis_oval) &&
      text(static_cast<TdbText*>(ctrl)).trimmed().isEmpty()) {
    LookUp(ctrl);
    KeyCode = 0;
    return;
  }
  DocHeaderForm::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}

void pr_e_pis1::CtrlArray_LostFocus(QWidget* ctrl) {
  DocHeaderForm::CtrlArray_LostFocus(ctrl);
  if (preparing_ || closing_) return;
  // Our reference is the document's number unless typed otherwise.
  if (ctrl == tdbn_zpis_rbr && profile(51) && text(tdbt_zpis_vuz_nasznak).trimmed().isEmpty() &&
      tdbn_zpis_rbr->toDouble() != 0)
    tdbt_zpis_vuz_nasznak->setValue(QString::number(qint32(tdbn_zpis_rbr->toDouble())));
  // A field-sales record's number becomes its reference, with its date.
  if (ctrl == tdbt_zpis_bnar && app().session.settings.DCFG_TRG_INTOTP == 1) {
    bool number = false;
    const int n = text(tdbt_zpis_bnar).trimmed().toInt(&number);
    DbConnection* c = tradedb::connection();
    QVector<QVariant> row;
    if (!number || n > 999999 || !c ||
        tradedb::firstRow(*c, QStringLiteral("ZIOT_JED, ZIOT_ISP, ZIOT_RBR, ZIOT_DAT"),
                          tradedb::yearTable("ZIOT"), QStringLiteral("ZIOT_RBR = ?"), {n},
                          &row) != tradedb::Found::Row)
      return;
    tdbt_zpis_bnar->setValue(QStringLiteral("%1/%2/%3")
                                 .arg(tradedb::text(row[0]).trimmed(),
                                      tradedb::text(row[1]).trimmed(),
                                      QString::number(tradedb::whole(row[2]))));
    const QDate dat = tradedb::date(row[3]);
    tdbd_zpis_dnar->setValue(dat.isValid() ? QVariant(dat) : QVariant());
  }
}

void pr_e_pis1::lineMenu(const QString& key) {
  if (key == QLatin1String("moveup")) {
    moveLine(-1);
  } else if (key == QLatin1String("movedown")) {
    moveLine(1);
  } else if (key == QLatin1String("copymem")) {
    sy_util::GridToClipboard(TDBGrid1, lines_.get());
  } else if (key == QLatin1String("addtxt")) {
    Stavka_AddTxt();
  } else if (key == QLatin1String("addcopy")) {
    Stavka_AddCopy();
  } else if (key == QLatin1String("editnor")) {
    Stavka_EditNormativ();
  } else if (mode_ != View) {
    // The mobile lists are their own forms.
    const char* entry = key == QLatin1String("importminv")   ? "pr_e_pis1.UvozMobilneListe"
                        : key == QLatin1String("exportminv") ? "pr_e_pis1.IzvozMobilneListe"
                                                             : nullptr;
    if (entry && Zaglavlje_Provjera() &&
        FormRegistry::Current()
            .Run(QLatin1String(entry), {QVariant::fromValue<QObject*>(this)})
            .toBool()) {
      chkb_update->setChecked(true);
      showTotals();
    }
  }
}

void pr_e_pis1::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F9 && e->modifiers() == Qt::ShiftModifier) {
    Stavka_AddCopy();
    return;
  }
  DocHeaderForm::keyPressEvent(e);
}

void pr_e_pis1::ToggleFormat(SyRichTextBox* box, const QString& key) {
  QTextCursor cursor = box->textCursor();
  if (!cursor.hasSelection()) return;
  const auto has = [&key](const QTextCharFormat& f) {
    if (key == QLatin1String("bold")) return f.fontWeight() >= QFont::Bold;
    if (key == QLatin1String("italic")) return f.fontItalic();
    return f.fontUnderline();
  };
  // Set unless the whole selection has it already.
  bool all = true;
  QTextCursor probe(box->document());
  for (int at = cursor.selectionStart() + 1; at <= cursor.selectionEnd() && all; ++at) {
    probe.setPosition(at);
    all = has(probe.charFormat());
  }
  QTextCharFormat f;
  if (key == QLatin1String("bold"))
    f.setFontWeight(all ? QFont::Normal : QFont::Bold);
  else if (key == QLatin1String("italic"))
    f.setFontItalic(!all);
  else if (key == QLatin1String("underline"))
    f.setFontUnderline(!all);
  else
    return;
  cursor.mergeCharFormat(f);
}
