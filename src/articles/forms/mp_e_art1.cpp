#include "articles/forms/mp_e_art1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "articles/forms/gridfooter.h"
#include "articles/forms/mp_e_art1_layout.h"
#include "articles/forms/mp_e_art2.h"
#include "articles/forms/mp_e_art3.h"
#include "articles/forms/mp_e_art4.h"
#include "articles/forms/mp_e_ean0.h"
#include "articles/reckoning/articlecode.h"
#include "codes/sy_array.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "core/sylibclsmsg.h"
#include "ui/formbinder.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/syrichtextbox.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/tdbtextmulti.h"

using form_parts::Named;
using mp_e_art1_layout::Kind;

namespace {

const QString kModule = QStringLiteral("mp_e_art1");

struct Page {
  const char* caption;
  const char* key;
};
const Page kPages[] = {{"&Općenito", "OSNOVNO"},
                       {"&Opis", "OPIS"},
                       {"&Tehnički podaci", "TEHNICKIPODACI"},
                       {"&Deklaracija", "DEKLARACIJA"},
                       {"&Slike", "SLIKE"},
                       {"&Pdf", "PDF"},
                       {"&Konta", "KONTA"},
                       {"&Deklaracija", "VOCE"},
                       {"&Atributi", "ATRIBUTI"},
                       {"&Veličine", "VELICINE"},
                       {"&Normativ/Sastav", "NORMATIV"},
                       {"&Cijene", "CIJENE"},
                       {"&Web", "WEB"},
                       {"&Komisija", "KOMISIJA"},
                       {"&Keub", "KEUB"},
                       {"&Pesticidi", "PESTICIDI"},
                       {"&Serija (lot)", "LOT"},
                       {"&Otpad", "OTPAD"}};

// The article column a control shows by its name: tdbt_dart_jm shows DART_JM.
QString columnOf(const QString& name) {
  for (const char* prefix : {"tdbt_dart_", "tdbn_dart_", "chkb_dart_"})
    if (name.startsWith(QLatin1String(prefix)))
      return QStringLiteral("DART_") + name.mid(int(qstrlen(prefix))).toUpper();
  return {};
}

QTableWidget* grid(QWidget* parent, const char* name, const QStringList& headers) {
  auto* g = Named<QTableWidget>(parent, name);
  g->setColumnCount(int(headers.size()));
  g->setHorizontalHeaderLabels(headers);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->horizontalHeader()->setStretchLastSection(true);
  // The rows carry their own position; a footer row lines up with the columns.
  g->verticalHeader()->hide();
  return g;
}

}  // namespace

const QStringList& mp_e_art1::PageKeys() {
  static const QStringList keys = [] {
    QStringList k;
    for (const Page& p : kPages) k << QLatin1String(p.key);
    return k;
  }();
  return keys;
}

mp_e_art1::mp_e_art1(QWidget* parent) : SyFormDialog(parent) {
  setObjectName(kModule);
  setWindowTitle(QStringLiteral("Artikl"));
  s_ = article::Settings::FromSession();
  binder_ = new FormBinder(this);
  build();
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 9400, 1);
  sy_util::FormCenterTop(this);
}

mp_e_art1::~mp_e_art1() = default;

QWidget* mp_e_art1::control(const QString& name) const {
  return findChild<QWidget*>(name);
}

void mp_e_art1::build() {
  auto* box = new QVBoxLayout(this);
  auto* band = form_parts::TitleBand(this, QStringLiteral("podaci o artiklu"));
  band->setObjectName(QStringLiteral("ElasticOne_Naslov"));
  box->addWidget(band);
  auto* head = new QFormLayout;
  auto* sif = Named<TdbText>(this, "tdbt_dart_sif");
  sif->setMaxLength(article_code::kWidth);
  auto* next = Named<QPushButton>(this, "cmdb_dart_sif_next");
  next->setText(QStringLiteral("&Nova šifra"));
  connect(next, &QPushButton::clicked, this, [this, sif] {
    sif->setValue(NextArticleCode());
    if (control(QStringLiteral("tdbt_dart_naz"))->isEnabled())
      control(QStringLiteral("tdbt_dart_naz"))->setFocus();
  });
  auto* sifRow = new QHBoxLayout;
  sifRow->addWidget(sif);
  sifRow->addWidget(next);
  auto* akt = Named<QCheckBox>(this, "chkb_dart_akt");
  akt->setText(QStringLiteral("&Neaktivan"));
  sifRow->addWidget(akt);
  head->addRow(QStringLiteral("Šifra artikla*:"), sifRow);
  auto* naz = Named<TdbText>(this, "tdbt_dart_naz");
  head->addRow(QStringLiteral("Naziv artikla*:"), naz);
  auto* sn = Named<TdbText>(this, "tdbt_dart_sn");
  head->addRow(QStringLiteral("Skraćeni naziv"), sn);
  box->addLayout(head);
  CtrlArray.Add(sif);
  CtrlArray.Add(sn);
  CtrlArray.Add(naz);

  TabOne1 = Named<QTabWidget>(this, "TabOne1");
  QList<QFormLayout*> pages;
  for (const Page& p : kPages) {
    auto* w = new QWidget(TabOne1);
    w->setProperty("key", QLatin1String(p.key));
    TabOne1->addTab(w, QString::fromUtf8(p.caption));
    pages << new QFormLayout(w);
  }
  box->addWidget(TabOne1, 1);

  cbox_dart_tip = Named<QComboBox>(this, "cbox_dart_tip");
  const XArrayDB types = sy_array::ArrVrstaArtikla();
  for (int r = types.LowerBound(1); r <= types.UpperBound(1); ++r)
    cbox_dart_tip->addItem(types.Text(r, types.LowerBound(2)));
  pages[0]->addRow(QStringLiteral("Vrsta artikla*:"), cbox_dart_tip);
  CtrlArray.Add(cbox_dart_tip);
  label_dart_bck = Named<QLabel>(this, "label_dart_bck");
  label_dart_bck->setEnabled(false);
  connect(cbox_dart_tip, &QComboBox::currentTextChanged, this, [this](const QString& t) {
    TabOne1->setTabVisible(10, QStringLiteral("NKS").contains(t.left(1)) && !t.isEmpty());
  });

  for (int i = 0; i < mp_e_art1_layout::kFieldCount; ++i) {
    const auto& f = mp_e_art1_layout::kFields[i];
    const QString name = QLatin1String(f.name);
    QWidget* w = nullptr;
    switch (f.kind) {
      case Kind::Text:
        w = Named<TdbText>(this, f.name);
        break;
      case Kind::Display:
        w = f.name[3] == 'n' ? static_cast<QWidget*>(Named<TdbNumber>(this, f.name))
                             : Named<TdbText>(this, f.name);
        w->setEnabled(false);
        break;
      case Kind::Number:
        w = Named<TdbNumber>(this, f.name);
        static_cast<TdbNumber*>(w)->setDisplayFormat(QStringLiteral("###,###,##0.00##"));
        break;
      case Kind::Check:
        w = Named<QCheckBox>(this, f.name);
        static_cast<QCheckBox*>(w)->setText(QString::fromUtf8(f.caption));
        break;
      case Kind::Lines:
        w = Named<TdbTextMulti>(this, f.name);
        break;
    }
    if (f.kind == Kind::Check)
      pages[f.page]->addRow(w);
    else
      pages[f.page]->addRow(QString::fromUtf8(f.caption), w);
    controls_.insert(name, w);
    if (f.kind == Kind::Text || f.kind == Kind::Number) CtrlArray.Add(w);
    const QString column = columnOf(name);
    // Some columns move by rules of their own (Load and Pohrani).
    static const QStringList own = {"DART_SPRO", "DART_DOB", "DART_PAK", "DART_POS"};
    if (!column.isEmpty() && !own.contains(column)) binder_->Bind(w, column);
  }
  pages[0]->addRow(QStringLiteral("Boja:"), label_dart_bck);
  // The one column holds the graphic declaration (RTF) or the plain technical description.
  auto* webtxt = Named<SyRichTextBox>(this, "rtxt_dart_webtxt");
  pages[3]->addRow(QStringLiteral("Deklaracija (grafička)"), webtxt);
  const bool graphic = app().session.settings.DARTEDEKRTXT == 1;
  webtxt->setEnabled(graphic);
  control(QStringLiteral("rtxt_dart_tehpod"))->setEnabled(!graphic);
  binder_->Bind(
      graphic ? static_cast<QWidget*>(webtxt) : control(QStringLiteral("rtxt_dart_tehpod")),
      QStringLiteral("DART_WEBTXT"));
  binder_->Bind(sif, QStringLiteral("DART_SIF"));
  binder_->Bind(naz, QStringLiteral("DART_NAZ"));
  binder_->Bind(sn, QStringLiteral("DART_SN"));
  binder_->Bind(akt, QStringLiteral("DART_AKT"));

  const auto button = [this](QFormLayout* page, const char* name, const QString& text,
                             std::function<void()> act) {
    auto* b = Named<QPushButton>(this, name);
    b->setText(text);
    connect(b, &QPushButton::clicked, this, std::move(act));
    page->addRow(b);
    return b;
  };
  button(pages[0], "cmdb_dart_ean_addean", QStringLiteral("..."), [this] {
    eanList();
  })->setVisible(s_.addEan == 1);
  button(pages[0], "cmdb_dart_kat_addkat", QStringLiteral("..."), [this] {
    katList();
  })->setVisible(s_.addKat == 1);

  TDBGrid_DImg = grid(this, "TDBGrid_DImg", {QStringLiteral("Poz."), QStringLiteral("Datoteka")});
  TDBGrid_DPdf = grid(this, "TDBGrid_DPdf", {QStringLiteral("Poz."), QStringLiteral("Datoteka")});
  for (const bool pdf : {false, true}) {
    QFormLayout* page = pages[pdf ? 5 : 4];
    page->addRow(pdf ? TDBGrid_DPdf : TDBGrid_DImg);
    const QByteArray p = pdf ? "cmdb_dpdf_poz_" : "cmdb_dimg_poz_";
    button(page, p + "add", QStringLiteral("&Dodaj"), [this, pdf] { fileAdd(pdf); });
    button(page, p + "view", QStringLiteral("&Prikaži"), [this, pdf] { fileView(pdf); });
    button(page, p + "del", QStringLiteral("&Obriši"), [this, pdf] { fileDel(pdf); });
    button(page, p + "up", QString(), [this, pdf] {
      fileMove(pdf, -1);
    })->setToolTip(QStringLiteral("Pomakni stavku gore"));
    button(page, p + "down", QString(), [this, pdf] {
      fileMove(pdf, 1);
    })->setToolTip(QStringLiteral("Pomakni stavku dolje"));
  }
  TDBGrid_Nor = grid(
      this, "TDBGrid_Nor",
      {QStringLiteral("Poz."), QStringLiteral("Šifra artikla"), QStringLiteral("Naziv artikla"),
       QStringLiteral("JM"), QStringLiteral("V"), QStringLiteral("Količina"),
       QStringLiteral("Nab.cijena"), QStringLiteral("Cij. bez PDV"), QStringLiteral("Cij. s PDV")});
  // The prices of the lines are kept but not shown; their totals are there all the same.
  for (int c = 6; c <= 8; ++c) TDBGrid_Nor->setColumnHidden(c, true);
  pages[10]->insertRow(0, TDBGrid_Nor);
  TDBGrid_Nor_Footer = new GridFooter(TDBGrid_Nor);
  pages[10]->insertRow(1, TDBGrid_Nor_Footer);
  button(pages[10], "cmdb_nor_poz_add", QStringLiteral("&Dodaj [F9]"), [this] { norAdd(); });
  button(pages[10], "cmdb_nor_poz_edit", QStringLiteral("&Ispravi [F4]"), [this] { norEdit(); });
  button(pages[10], "cmdb_nor_poz_del", QStringLiteral("&Obriši F8]"), [this] { norDel(); });
  TDBGrid_Cij =
      grid(this, "TDBGrid_Cij",
           {QStringLiteral("Jed."), QStringLiteral("Naziv jedinice"), QStringLiteral("Por."),
            QStringLiteral("Nab.cijena"), QStringLiteral("Cijena bez poreza"),
            QStringLiteral("Cijena s porezom"), QStringLiteral("Zaliha")});
  pages[11]->addRow(TDBGrid_Cij);
  TDBGrid_Cij_Footer = new GridFooter(TDBGrid_Cij);
  pages[11]->addRow(TDBGrid_Cij_Footer);
  button(pages[11], "cmdb_cij_poz_add", QStringLiteral("&Dodaj [F9]"), [this] { cijAdd(); });
  button(pages[11], "cmdb_cij_poz_edit", QStringLiteral("&Ispravi [F4]"), [this] { cijEdit(); });
  button(pages[11], "cmdb_cij_poz_del", QStringLiteral("&Obriši [F8]"), [this] { cijDel(); });
  buildWeb(pages[12]);
  buildFileMenus();
  auto* vapi = Named<QPushButton>(this, "cmdb_dart_vapi");
  vapi->setText(QStringLiteral("?"));
  connect(vapi, &QPushButton::clicked, this, [] {
    app().msg.MsgBox(QStringLiteral("ukoliko je unešena bilo koja vrijednost artibuta\r\n"
                                    "program neće dozvoliti unos stavke isprave bez unosa "
                                    "vrijednosti atributa."),
                     SyLibClsMsg::Information, app().appTitle);
  });
  pages[8]->insertRow(1, vapi);

  const auto& c = app().session.settings;
  control(QStringLiteral("chkb_dart_vpn"))->setVisible(c.DCFG_TRG_VPN == 1);
  control(QStringLiteral("tdbn_dart_pak"))
      ->setEnabled(c.DCFG_TRG_PAKIRANJE == 1 || s_.profile == 57);
  control(QStringLiteral("chkb_dart_pak"))->setVisible(s_.komadi == 1);
  sn->setVisible(c.DCFG_TRG_ART_SN == 1 && s_.profile != 7);
  control(QStringLiteral("tdbt_dart_pos"))->setEnabled(s_.profile == 51);
  if (s_.addKat == 1) control(QStringLiteral("tdbt_dart_txteu"))->setEnabled(false);
  control(QStringLiteral("tdbn_dartdcij_webmsr"))->setEnabled(s_.webSync);
  if (s_.webSync) CtrlArray.Add(control(QStringLiteral("tdbn_dartdcij_webmsr")));
  if (c.TRGMAXLENSIFART > 0) sif->setMaxLength(c.TRGMAXLENSIFART);
  if (s_.codeType == 2)
    sif->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), sif));
  TabOne1->setTabVisible(3, s_.profile != 1);
  TabOne1->setTabVisible(7, s_.profile == 1);
  TabOne1->setTabVisible(8, s_.atrib == 1);
  TabOne1->setTabVisible(9, c.DCFG_TRG_SIZE == 1);
  TabOne1->setTabVisible(10, false);
  TabOne1->setTabVisible(13, c.DCFG_TRG_KOMISIJA == 1);
  TabOne1->setTabVisible(14, c.DCFG_TRG_KEUB == 1);
  TabOne1->setTabVisible(15, s_.pesticidi == 1);
  TabOne1->setTabVisible(17, s_.otpad == 1);
  if (c.KVDATDIMG == 1) {
    TabOne1->setTabText(4, QStringLiteral("&Slike (KVDATDIMG)"));
    TabOne1->setTabText(5, QStringLiteral("&Pdf (KVDATDIMG)"));
  }

  auto* ok = Named<QPushButton>(this, "cmdb_uredu");
  ok->setText(QStringLiteral("&U redu"));
  auto* cancel = Named<QPushButton>(this, "cmdb_odustani");
  cancel->setText(QStringLiteral("&Odustani"));
  connect(ok, &QPushButton::clicked, this, [this] { Pohrani(); });
  connect(cancel, &QPushButton::clicked, this, [this] { Cancel(); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  box->addLayout(buttons);
  CtrlArray.Add(ok);
  TabOne1->setCurrentIndex(0);
  connectHandlers(sif);
}
