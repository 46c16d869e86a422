// The tabs, frames and named controls of the VAT-book record form, and its set-up by book,
// caller, business year and settings.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dbtools/attachments/dregattachments.h"
#include "dbtools/forms/dregpanel.h"
#include "ledger/vat/pdv_e_r1.h"
#include "ui/formbinder.h"
#include "ui/formparts.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using pdvk::Veza;
using pdvk::Vrsta;

namespace {

const QString kAmount = QStringLiteral("###,###,##0.00");

// The captions of the amount boxes.
QString caption(const QString& box) {
  static const QHash<QString, QString> c = {
      {"tdbn_pdvk_1racuk", "Ukupan iznos računa:"},
      {"tdbn_pdvk_1osnps", "Porezna osnovica (prolazna stavka):"},
      {"tdbn_pdvk_1osnno", "Porezna osnovica (ne podliježe oporez.):"},
      {"tdbn_pdvk_1osn00", "Porezna osnovica 0%:"},
      {"tdbn_pdvk_1osn05", "Porezna osnovica 5%:"},
      {"tdbn_pdvk_1osn10", "Porezna osnovica 10%"},
      {"tdbn_pdvk_1osn13", "Porezna osnovica 13%:"},
      {"tdbn_pdvk_1osn25", "Porezna osnovica 25%:"},
      {"tdbn_pdvk_1poruk", "Ukupno pretporeza"},
      {"tdbn_pdvk_1p05mo", "Pretporez 5% - može se odbiti:"},
      {"tdbn_pdvk_1p05no", "Pretporez 5% - ne može se odbiti:"},
      {"tdbn_pdvk_1p10mo", "Pretporez 10% - može se odbiti"},
      {"tdbn_pdvk_1p10no", "Pretporez 10% - ne može se odbiti"},
      {"tdbn_pdvk_1p13mo", "Pretporez 13% - može se odbiti:"},
      {"tdbn_pdvk_1p13no", "Pretporez 13% - ne može se odbiti:"},
      {"tdbn_pdvk_1p25mo", "Pretporez 25% - može se odbiti:"},
      {"tdbn_pdvk_1p25no", "Pretporez 25% - ne može se odbiti:"},
      {"tdbn_pdvk_2racuk", "Ukupan iznos računa"},
      {"tdbn_pdvk_2osnnpo", "Porezna osnovica (neoporezivo):"},
      {"tdbn_pdvk_2osnost", "Porezna osnovica (prolazna stavka):"},
      {"tdbn_pdvk_2osn00", "Porezna osnovica 0%:"},
      {"tdbn_pdvk_2osn05", "Porezna osnovica 5%:"},
      {"tdbn_pdvk_2por05", "Porez 5%:"},
      {"tdbn_pdvk_2osn10", "Oporezivo 10% - osnovica"},
      {"tdbn_pdvk_2por10", "Oporezivo 10% - porez"},
      {"tdbn_pdvk_2osn13", "Porezna osnovica 13%:"},
      {"tdbn_pdvk_2por13", "Porez 13%:"},
      {"tdbn_pdvk_2osn25", "Porezna osnovica 25%:"},
      {"tdbn_pdvk_2por25", "Porez 25%:"}};
  return c.value(box);
}

QString two(int n) {
  return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The 10 % boxes and the 13 % boxes of both books.
const char* const k10[] = {"tdbn_pdvk_1osn10", "tdbn_pdvk_1p10mo", "tdbn_pdvk_1p10no",
                           "tdbn_pdvk_2osn10", "tdbn_pdvk_2por10"};
const char* const k13[] = {"tdbn_pdvk_1osn13", "tdbn_pdvk_1p13mo", "tdbn_pdvk_1p13no",
                           "tdbn_pdvk_2osn13", "tdbn_pdvk_2por13"};

}  // namespace

template <class T>
T* pdv_e_r1::named(QWidget* parent, const QString& name) {
  auto* w = new T(parent);
  w->setObjectName(name);
  ctl_.insert(name, w);
  return w;
}

void pdv_e_r1::build() {
  auto* box = new QVBoxLayout(this);
  TabOne1 = form_parts::Named<QTabWidget>(this, "TabOne1");
  TabOne1->addTab(buildRacun(), QStringLiteral("&Račun"));
  TabOne1->addTab(buildKontiranje(), QStringLiteral("&Kontiranje"));
  TabOne1->addTab(buildNaplata(), QStringLiteral("&Naplata računa"));
  TabOne1->addTab(buildPpom(), QStringLiteral("&PPOM"));
  Prilozi = new DregPanel(this);
  Prilozi->setObjectName(QStringLiteral("frame_prilozi"));
  Prilozi->ViewerFor = dreg::ViewerFor;
  Prilozi->EnableScan([] { return true; });
  TabOne1->addTab(Prilozi, QStringLiteral("&Prilozi"));
  box->addWidget(TabOne1, 1);
  const auto buttons = form_parts::ButtonRow(
      this, box,
      {{"cmdb_uredu", QStringLiteral("&U redu")}, {"cmdb_odustani", QStringLiteral("&Odustani")}});
  cmdb_uredu = buttons[0];
  cmdb_odustani = buttons[1];
  connect(cmdb_uredu, &QPushButton::clicked, this, &pdv_e_r1::Confirm);
  connect(cmdb_odustani, &QPushButton::clicked, this, &pdv_e_r1::reject);
  connect(TabOne1, &QTabWidget::currentChanged, this, [this](int tab) {
    if (tab == 3) ppomOmoguci();
    if (tab == 2) naplataOtvorena();
    if (tab == 1) kontiranjeOtvoreno();
  });
  for (int n = 801; n <= 810; ++n) {
    connect(static_cast<QPushButton*>(ctl_.value(QStringLiteral("cmdb_%1").arg(n))),
            &QPushButton::clicked, this, [this, n] { kontiranjeGumb(n); });
    for (const char* c : {"pri", "izd"})
      connect(static_cast<TdbInputBox*>(ctl_.value(QStringLiteral("tdbn_pdvk_%1%2").arg(n).arg(c))),
              &TdbInputBox::changed, this, &pdv_e_r1::kontiranjeZbroji);
    connect(static_cast<QLineEdit*>(ctl_.value(QStringLiteral("tdbt_pdvk_%1kon").arg(n))),
            &QLineEdit::textChanged, this, [this, n] { kontoPromijenjen(n); });
    connect(static_cast<QLineEdit*>(ctl_.value(QStringLiteral("tdbt_pdvk_%1ans").arg(n))),
            &QLineEdit::textChanged, this, [this, n] { analitikaPromijenjena(n); });
  }
  for (int n = 901; n <= 913; ++n) {
    connect(static_cast<QPushButton*>(ctl_.value(QStringLiteral("cmdb_%1").arg(n))),
            &QPushButton::clicked, this, [this, n] { naplataGumb(n); });
    connect(static_cast<TdbInputBox*>(ctl_.value(pdvk::Slot(n, 'i'))), &TdbInputBox::changed, this,
            &pdv_e_r1::naplateZbroji);
  }

  // Every control of the binding: lists by position, the rest by its value.
  binder_ = new FormBinder(this);
  const auto fill = [](QComboBox* c, const QStringList& items) {
    for (int i = 0; i < items.size(); ++i) c->addItem(items[i], i);
  };
  for (const Veza& v : pdvk::Vezanje()) {
    QWidget* w = ctl_.value(v.kontrola);
    if (!w) continue;
    if (auto* c = qobject_cast<QComboBox*>(w)) {
      const QString n = v.kontrola;
      fill(c, n == QLatin1String("cbox_pdvk_z")              ? pdvk::ListaZ()
              : n == QLatin1String("cbox_pdvk_orac")         ? pdvk::ListaOrac()
              : n == QLatin1String("cbox_pdvk_1pdvobr")      ? pdvk::Lista1PdvObr()
              : n == QLatin1String("cbox_pdvk_1pdvadd")      ? pdvk::Lista1PdvAdd()
              : n == QLatin1String("cbox_pdvk_2pdvobr")      ? pdvk::Lista2PdvObr()
              : n == QLatin1String("cbox_pdvk_2pdvobradd")   ? pdvk::Lista2PdvObrAdd()
              : n.startsWith(QLatin1String("cbox_pdvk_uno")) ? pdvk::ListaUdio()
                                                             : pdvk::ListaNacin());
      binder_->BindItems(c, v.kontrola);
    } else {
      binder_->Bind(w, v.kontrola);
    }
  }
  binder_->Bind(ctl_.value(QStringLiteral("tdbn_pdvk_9up")), QStringLiteral("tdbn_pdvk_9up"));
}

QWidget* pdv_e_r1::buildRacun() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("frame_racun"));
  auto* col = new QVBoxLayout(page);
  const auto text = [&](QWidget* parent, const char* name, int width) {
    auto* t = named<TdbText>(parent, QLatin1String(name));
    t->setMaxLength(width);
    return t;
  };
  const auto number = [&](QWidget* parent, const QString& name, const QString& fmt) {
    auto* n = named<TdbNumber>(parent, name);
    n->setDisplayFormat(fmt);
    return n;
  };
  const auto date = [&](QWidget* parent, const char* name) {
    auto* d = named<TdbDate>(parent, QLatin1String(name));
    d->setDisplayFormat(QStringLiteral("dd.mm.yyyy"));
    return d;
  };
  // The journal key and its link.
  auto* key = new QGridLayout;
  auto* label = form_parts::Named<QLabel>(page, "label_temeljnica");
  label->setText(QStringLiteral("Temeljnica:"));
  key->addWidget(label, 0, 0);
  key->addWidget(new QLabel(QStringLiteral("Isprava:"), page), 0, 1);
  key->addWidget(text(page, "tdbt_pdvk_tisp", 3), 0, 2);
  key->addWidget(new QLabel(QStringLiteral("Broj:"), page), 0, 3);
  key->addWidget(number(page, QStringLiteral("tdbn_pdvk_trbr"), QStringLiteral("#####0")), 0, 4);
  key->addWidget(new QLabel(QStringLiteral("Poz."), page), 0, 5);
  key->addWidget(number(page, QStringLiteral("tdbn_pdvk_tpoz"), QStringLiteral("###0")), 0, 6);
  key->addWidget(new QLabel(QStringLiteral("FIN (veza):"), page), 0, 7);
  key->addWidget(text(page, "tdbt_pdvk_fin", 20), 0, 8);
  key->setColumnStretch(9, 1);
  col->addLayout(key);

  auto* row = new QHBoxLayout;
  auto* fram_partner = form_parts::Named<QGroupBox>(page, "fram_partner");
  fram_partner->setTitle(QStringLiteral("Podaci o partneru"));
  auto* pg = new QGridLayout(fram_partner);
  pg->addWidget(new QLabel(QStringLiteral("Šifra partnera*:"), fram_partner), 0, 0);
  pg->addWidget(text(fram_partner, "tdbt_pdvk_par", 10), 0, 1);
  cmdb_pdvk_par = named<QPushButton>(fram_partner, QStringLiteral("cmdb_pdvk_par"));
  cmdb_pdvk_par->setToolTip(
      QStringLiteral("Provjera valjanosti PDV ID brojeva u VIES bazi podataka"));
  pg->addWidget(cmdb_pdvk_par, 0, 2);
  pg->addWidget(new QLabel(QStringLiteral("Naziv partnera:"), fram_partner), 1, 0);
  pg->addWidget(text(fram_partner, "tdbt_pdvk_npar", 80), 1, 1, 1, 2);
  pg->addWidget(new QLabel(QStringLiteral("Porezni broj:"), fram_partner), 2, 0);
  pg->addWidget(text(fram_partner, "tdbt_pdvk_bpar", 20), 2, 1, 1, 2);
  row->addWidget(fram_partner, 1);

  auto* fram_racun = form_parts::Named<QGroupBox>(page, "fram_racun");
  fram_racun->setTitle(QStringLiteral("Podaci o računu"));
  auto* rg = new QGridLayout(fram_racun);
  rg->addWidget(new QLabel(QStringLiteral("Vrsta računa:"), fram_racun), 0, 0);
  rg->addWidget(named<QComboBox>(fram_racun, QStringLiteral("cbox_pdvk_orac")), 0, 1);
  rg->addWidget(new QLabel(QStringLiteral("Broj računa*:"), fram_racun), 1, 0);
  rg->addWidget(text(fram_racun, "tdbt_pdvk_rac", 20), 1, 1);
  rg->addWidget(new QLabel(QStringLiteral("Datum računa:"), fram_racun), 2, 0);
  rg->addWidget(date(fram_racun, "tdbd_pdvk_drac"), 2, 1);
  rg->addWidget(new QLabel(QStringLiteral("Dospjeće:"), fram_racun), 3, 0);
  rg->addWidget(date(fram_racun, "tdbd_pdvk_vrac"), 3, 1);
  rg->addWidget(new QLabel(QStringLiteral("Datum knjiženja:"), fram_racun), 4, 0);
  rg->addWidget(date(fram_racun, "tdbd_pdvk_dat"), 4, 1);
  rg->addWidget(new QLabel(QStringLiteral("Napomena:"), fram_racun), 5, 0);
  rg->addWidget(text(fram_racun, "tdbt_pdvk_nap", 25), 5, 1);
  row->addWidget(fram_racun, 1);
  col->addLayout(row);

  auto* fram_obr = form_parts::Named<QGroupBox>(page, "fram_obr");
  auto* og = new QHBoxLayout(fram_obr);
  og->addWidget(new QLabel(QStringLiteral("Obračun PDV-a:"), fram_obr));
  og->addWidget(named<QComboBox>(fram_obr, QStringLiteral("cbox_pdvk_z")), 1);
  col->addWidget(fram_obr);

  // The amounts of the two books: their recomputing handlers come with the amount frames.
  const auto amounts = [&](QGroupBox* frame, QGridLayout* g, const QStringList& names, int from) {
    int i = from;
    for (const QString& n : names) {
      auto* l = new QLabel(caption(n), frame);
      l->setObjectName(QStringLiteral("label_") + n);
      g->addWidget(l, i / 3, (i % 3) * 2);
      g->addWidget(number(frame, n, kAmount), i / 3, (i % 3) * 2 + 1);
      ++i;
    }
  };
  fram_ura = form_parts::Named<QGroupBox>(page, "fram_ura");
  auto* ug = new QGridLayout(fram_ura);
  ug->addWidget(new QLabel(QStringLiteral("Pretporez  (pdv obrazac):"), fram_ura), 0, 0);
  ug->addWidget(named<QComboBox>(fram_ura, QStringLiteral("cbox_pdvk_1pdvobr")), 0, 1, 1, 4);
  ug->addWidget(named<QComboBox>(fram_ura, QStringLiteral("cbox_pdvk_1pdvadd")), 1, 0, 1, 3);
  ug->addWidget(number(fram_ura, QStringLiteral("tdbn_pdvk_1pdvaddosn1"), kAmount), 1, 3);
  auto* obracunaj = named<QPushButton>(fram_ura, QStringLiteral("cmdb_pdvk_1pdvaddosn1"));
  obracunaj->setText(QStringLiteral("Obračunaj..."));
  ug->addWidget(obracunaj, 1, 4);
  auto* uno = named<QCheckBox>(fram_ura, QStringLiteral("chkb_pdvk_uno"));
  uno->setText(QStringLiteral("Isključi poreznu obvezu?"));
  ug->addWidget(uno, 2, 0, 1, 2);
  amounts(fram_ura, ug, pdvk::IznosiUra(), 9);
  col->addWidget(fram_ura);

  fram_ira = form_parts::Named<QGroupBox>(page, "fram_ira");
  auto* ig = new QGridLayout(fram_ira);
  ig->addWidget(new QLabel(QStringLiteral("PDV obrazac"), fram_ira), 0, 0);
  ig->addWidget(named<QComboBox>(fram_ira, QStringLiteral("cbox_pdvk_2pdvobr")), 0, 1, 1, 4);
  ig->addWidget(named<QComboBox>(fram_ira, QStringLiteral("cbox_pdvk_2pdvobradd")), 1, 0, 1, 4);
  QStringList shown;
  for (const QString& n : pdvk::IznosiIra())
    if (!n.startsWith(QLatin1String("tdbn_pdvk_2osnnpo")) ||
        n == QLatin1String("tdbn_pdvk_2osnnpo"))
      shown << n;
  amounts(fram_ira, ig, shown, 6);
  auto* split = named<QPushButton>(fram_ira, QStringLiteral("cmdb_pdvk_2osnnpo"));
  split->setText(QStringLiteral("...."));
  ig->addWidget(split, 2, 6);
  // The ten parts of the non-taxable base are typed in the split dialog, not on the frame.
  for (int n = 1; n <= 10; ++n) number(fram_ira, pdvk::Dio(n), kAmount)->hide();
  col->addWidget(fram_ira);
  col->addStretch(1);
  return page;
}

QWidget* pdv_e_r1::buildKontiranje() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("frame_kontiranje"));
  auto* g = new QGridLayout(page);
  // The invoice being assigned, shown when the tab is chosen.
  auto* head = new QHBoxLayout;
  for (const auto& [n, caption] :
       {std::pair{"tdbt_work8_rac", "Broj računa:"}, std::pair{"tdbn_work8_ivsp", "Iznos računa:"},
        std::pair{"tdbn_work8_ipdv", "Iznos PDV-a:"},
        std::pair{"tdbn_work8_ivbp", "Iznos računa bez PDV-a:"}}) {
    head->addWidget(new QLabel(QString::fromUtf8(caption), page));
    QLineEdit* box = n[3] == 't' ? static_cast<QLineEdit*>(named<TdbText>(page, QLatin1String(n)))
                                 : named<TdbNumber>(page, QLatin1String(n));
    if (auto* number = qobject_cast<TdbNumber*>(box)) number->setDisplayFormat(kAmount);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    head->addWidget(box, 1);
  }
  g->addLayout(head, 0, 0, 1, 6);
  const QStringList heads{QStringLiteral("Redni broj:"), QStringLiteral("Konto:"),
                          QStringLiteral("Anal.šifra:"), QStringLiteral("Opis:"),
                          QStringLiteral("Primitak:"),   QStringLiteral("Izdatak:")};
  for (int c = 0; c < heads.size(); ++c) g->addWidget(new QLabel(heads[c], page), 1, c);
  for (int n = 801; n <= 810; ++n) {
    const int r = n - 800, row = r + 1;
    const QString p = QStringLiteral("pdvk_%1").arg(n);
    auto* b = named<QPushButton>(page, QStringLiteral("cmdb_%1").arg(n));
    b->setText(r < 10 ? QStringLiteral("0&%1").arg(r) : QStringLiteral("1&0"));
    g->addWidget(b, row, 0);
    const int widths[] = {8, 10, 40};
    const char* const parts[] = {"kon", "ans", "txt"};
    for (int i = 0; i < 3; ++i) {
      auto* t = named<TdbText>(page, QStringLiteral("tdbt_") + p + QLatin1String(parts[i]));
      t->setMaxLength(widths[i]);
      g->addWidget(t, row, i + 1);
    }
    for (int i = 0; i < 2; ++i) {
      auto* a = named<TdbNumber>(
          page, QStringLiteral("tdbn_") + p + (i ? QStringLiteral("izd") : QStringLiteral("pri")));
      a->setDisplayFormat(kAmount);
      g->addWidget(a, row, 4 + i);
    }
  }
  g->addWidget(new QLabel(QStringLiteral("Ukuno:"), page), 12, 3);
  g->addWidget(new QLabel(QStringLiteral("Saldo:"), page), 13, 3);
  const char* const sums[][2] = {{"tdbn_pdvk_8ukpri", "tdbn_work_salpri"},
                                 {"tdbn_pdvk_8ukizd", "tdbn_work_salizd"}};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      auto* a = named<TdbNumber>(page, QLatin1String(sums[i][j]));
      a->setDisplayFormat(kAmount);
      a->setReadOnly(true);
      g->addWidget(a, 12 + j, 4 + i);
    }
  g->setRowStretch(14, 1);
  return page;
}

QWidget* pdv_e_r1::buildNaplata() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("frame_naplata"));
  auto* g = new QGridLayout(page);
  // The invoice the payments are of, shown when the tab is chosen.
  auto* head = new QHBoxLayout;
  const auto shown = [&](QLineEdit* box, const QString& caption) {
    head->addWidget(new QLabel(caption, page));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    head->addWidget(box, 1);
  };
  shown(named<TdbText>(page, QStringLiteral("tdbt_work9_rac")), QStringLiteral("Broj računa:"));
  auto* irac = named<TdbNumber>(page, QStringLiteral("tdbn_work9_irac"));
  irac->setDisplayFormat(kAmount);
  shown(irac, QStringLiteral("Iznos računa:"));
  for (const auto& [n, caption] : {std::pair{"tdbd_work9_drac", "Datum računa:"},
                                   std::pair{"tdbd_work9_vrac", "Datum valute računa:"}}) {
    auto* d = named<TdbDate>(page, QLatin1String(n));
    d->setDisplayFormat(QStringLiteral("dd.mm.yyyy"));
    shown(d, QString::fromUtf8(caption));
  }
  g->addLayout(head, 0, 0, 1, 6);
  const QStringList heads{
      QStringLiteral("Red.br.plaćanja:"), QStringLiteral("Datum plaćanja:"),
      QStringLiteral("Iznos plaćanja:"),  QStringLiteral("Način plaćanja:"),
      QStringLiteral("Vezni dokument:"),  QStringLiteral("KPI - priznati troškovi")};
  for (int c = 0; c < heads.size(); ++c) {
    auto* l = new QLabel(heads[c], page);
    l->setObjectName(QStringLiteral("label_naplata%1").arg(c));
    g->addWidget(l, 1, c);
  }
  for (int n = 901; n <= 913; ++n) {
    const int r = n - 900, row = r + 1;
    const QString p = QStringLiteral("pdvk_%1").arg(n);
    auto* b = named<QPushButton>(page, QStringLiteral("cmdb_%1").arg(n));
    b->setText(r < 10    ? QStringLiteral("0&%1").arg(r)
               : r == 10 ? QStringLiteral("1&0")
                         : QString::number(r));
    g->addWidget(b, row, 0);
    auto* d = named<TdbDate>(page, QStringLiteral("tdbd_") + p + QLatin1Char('d'));
    d->setDisplayFormat(QStringLiteral("dd.mm.yyyy"));
    g->addWidget(d, row, 1);
    auto* a = named<TdbNumber>(page, QStringLiteral("tdbn_") + p + QLatin1Char('i'));
    a->setDisplayFormat(kAmount);
    g->addWidget(a, row, 2);
    g->addWidget(named<QComboBox>(page, QStringLiteral("cbox_") + p + QLatin1Char('n')), row, 3);
    auto* v = named<TdbText>(page, QStringLiteral("tdbt_") + p + QLatin1Char('v'));
    v->setMaxLength(20);
    g->addWidget(v, row, 4);
    g->addWidget(named<QComboBox>(page, QStringLiteral("cbox_pdvk_uno") + two(r)), row, 5);
  }
  g->addWidget(new QLabel(QStringLiteral("Ukupan iznos plaćanja računa:"), page), 15, 1);
  auto* total = named<TdbNumber>(page, QStringLiteral("tdbn_pdvk_9up"));
  total->setDisplayFormat(kAmount);
  total->setReadOnly(true);
  g->addWidget(total, 15, 2);
  g->addWidget(new QLabel(QStringLiteral("Saldo računa:"), page), 15, 3);
  auto* saldo = named<TdbNumber>(page, QStringLiteral("tdbn_work_saldo"));
  saldo->setDisplayFormat(kAmount);
  saldo->setReadOnly(true);
  g->addWidget(saldo, 15, 4);
  g->setRowStretch(16, 1);
  return page;
}

QWidget* pdv_e_r1::buildPpom() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("frame_ppom"));
  auto* g = new QGridLayout(page);
  auto* check = named<QCheckBox>(page, QStringLiteral("chkb_pdvk_ppom"));
  check->setText(QStringLiteral("&Poseban postupak oporezivanja marže"));
  connect(check, &QCheckBox::toggled, this, &pdv_e_r1::ppomOmoguci);
  g->addWidget(check, 0, 0, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("Naziv dobra:"), page), 1, 0);
  auto* naz = named<TdbText>(page, QStringLiteral("tdbt_pdvk_ppom_nazdob"));
  naz->setMaxLength(120);
  g->addWidget(naz, 1, 1);
  const std::pair<const char*, const char*> amounts[] = {
      {"tdbn_pdvk_ppom_nabcij", "Nabavna cijena:"},
      {"tdbn_pdvk_ppom_procij", "Prodajna cijena:"},
      {"tdbn_pdvk_ppom_imspdv", "Marža:"},
      {"tdbn_pdvk_ppom_iznpdv", "PDV:"},
      {"tdbn_pdvk_ppom_imbpdv", "Marža umanjena za PDV:"}};
  int r = 2;
  for (const auto& [name, caption] : amounts) {
    auto* l = new QLabel(QString::fromUtf8(caption), page);
    l->setObjectName(QStringLiteral("label_") + QLatin1String(name));
    g->addWidget(l, r, 0);
    auto* a = named<TdbNumber>(page, QLatin1String(name));
    a->setDisplayFormat(kAmount);
    g->addWidget(a, r++, 1);
  }
  g->setRowStretch(r, 1);
  return page;
}

void pdv_e_r1::formLoad() {
  const bool ura = o_.knjiga == pdvk::Ura;
  setWindowTitle(ura ? QStringLiteral("Evidencija ulaznih računa...")
                     : QStringLiteral("Evidencija Izlaznih računa..."));
  fram_ura->setVisible(ura);
  fram_ira->setVisible(!ura);
  const auto w = [this](const QString& n) { return ctl_.value(n); };
  // The Enter order.
  QStringList order{"tdbt_pdvk_tisp", "tdbn_pdvk_trbr", "tdbn_pdvk_tpoz", "tdbd_pdvk_dat",
                    "tdbt_pdvk_par",  "tdbt_pdvk_npar", "tdbt_pdvk_bpar", "cbox_pdvk_orac",
                    "tdbt_pdvk_rac",  "tdbd_pdvk_drac", "tdbd_pdvk_vrac", "cbox_pdvk_z"};
  if (ura) {
    order << "cbox_pdvk_1pdvobr"
          << "cbox_pdvk_1pdvadd"
          << "tdbn_pdvk_1pdvaddosn1"
          << "tdbn_pdvk_1racuk"
          << "tdbn_pdvk_1osnno"
          << "tdbn_pdvk_1osnps";
    for (const QString& n : pdvk::IznosiUra())
      if (!order.contains(n)) order << n;
  } else {
    order << "cbox_pdvk_2pdvobr"
          << "cbox_pdvk_2pdvobradd";
    for (const QString& n : pdvk::IznosiIra())
      if (!n.startsWith(QLatin1String("tdbn_pdvk_2osnnpo")) ||
          n == QLatin1String("tdbn_pdvk_2osnnpo"))
        order << n;
  }
  order << "tdbt_pdvk_nap";
  if (p_.kontiranje)
    for (int n = 801; n <= 810; ++n)
      for (const char* s : {"tdbt_pdvk_%1kon", "tdbt_pdvk_%1ans", "tdbt_pdvk_%1txt",
                            "tdbn_pdvk_%1pri", "tdbn_pdvk_%1izd"})
        order << QString::fromLatin1(s).arg(n);
  for (int n = 901; n <= 913; ++n)
    for (const char* s : {"tdbd_pdvk_%1d", "tdbn_pdvk_%1i", "cbox_pdvk_%1n", "tdbt_pdvk_%1v"})
      order << QString::fromLatin1(s).arg(n);
  if (p_.ppom) {
    order << "tdbt_pdvk_ppom_nazdob"
          << "tdbn_pdvk_ppom_nabcij";
    if (!ura)
      order << "tdbn_pdvk_ppom_procij"
            << "tdbn_pdvk_ppom_imspdv"
            << "tdbn_pdvk_ppom_imbpdv"
            << "tdbn_pdvk_ppom_iznpdv";
  }
  // Rates by business year: 10 % before 2014, 13 % from 2014.
  const bool od2014 = p_.godina >= 2014;
  for (const char* n : od2014 ? k10 : k13) {
    w(QLatin1String(n))->setEnabled(false);
    w(QLatin1String(n))->hide();
    order.removeAll(QLatin1String(n));
  }
  for (const char* n : od2014 ? k13 : k10) w(QLatin1String(n))->setEnabled(true);
  for (const QString& n : order)
    if (QWidget* c = w(n)) CtrlArray.Add(c);
  CtrlArray.Add(cmdb_uredu);

  w(QStringLiteral("cbox_pdvk_orac"))->setEnabled(ura);
  w(QStringLiteral("cbox_pdvk_z"))->setEnabled(ura || nacin_ == pdvk::Nacin::Ispravak);
  for (const char* n : {"tdbn_pdvk_1pdvaddosn1", "cmdb_pdvk_1pdvaddosn1", "cbox_pdvk_2pdvobradd"}) {
    w(QLatin1String(n))->setEnabled(false);
    w(QLatin1String(n))->hide();
  }
  if (o_.poziv == 1)
    for (const char* n : {"tdbt_pdvk_tisp", "tdbn_pdvk_trbr", "tdbn_pdvk_tpoz"})
      w(QLatin1String(n))->setEnabled(false);
  TabOne1->setTabVisible(1, p_.kontiranje);
  TabOne1->setTabVisible(3, p_.ppom);
  if (p_.aprac) {
    for (int n = 901; n <= 912; ++n) {
      w(QStringLiteral("cmdb_%1").arg(n))->setEnabled(false);
      for (const char* s : {"tdbd_pdvk_%1d", "tdbn_pdvk_%1i", "tdbt_pdvk_%1v"}) {
        auto* box = qobject_cast<QLineEdit*>(w(QString::fromLatin1(s).arg(n)));
        box->setEnabled(false);
        box->setReadOnly(true);
      }
    }
    w(QStringLiteral("tdbn_pdvk_9up"))->setEnabled(false);
    w(QStringLiteral("tdbn_work_saldo"))->setEnabled(false);
  }
  for (int n = 1; n <= 13; ++n) {
    QWidget* share = w(QStringLiteral("cbox_pdvk_uno") + two(n));
    share->setEnabled(ura);
    share->setVisible(ura);
  }
  findChild<QLabel*>(QStringLiteral("label_naplata5"))->setVisible(ura);
  for (const char* n : {"tdbn_pdvk_ppom_procij", "tdbn_pdvk_ppom_imspdv", "tdbn_pdvk_ppom_iznpdv",
                        "tdbn_pdvk_ppom_imbpdv"}) {
    w(QLatin1String(n))->setVisible(!ura);
    findChild<QLabel*>(QStringLiteral("label_") + QLatin1String(n))->setVisible(!ura);
  }
  // The attachments of a record kept in a journal line go with the journal entry's own.
  Prilozi->SetReadOnly(nacin_ == pdvk::Nacin::Pregled || o_.poziv == 1);
}
