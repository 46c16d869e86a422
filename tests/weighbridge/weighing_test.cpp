#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "indicatorframes.h"
#include "lookup/sy_brsif.h"
#include "notestest.h"
#include "support/ptypair.h"
#include "ui/sygrid.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "weighbridge/forms/notes/vaga_e_odvage0.h"
#include "weighbridge/forms/notes/vaga_e_odvage2.h"
#include "weighbridge/forms/notes/vaga_e_odvage3.h"

using uitest::onModal;

namespace {

// Notes 1 and 2 of scale 01/1, whose indicator (IND100) sends through a pseudo-terminal.
class Weighing : public NotesTest {
 protected:
  void SetUp() override {
    NotesTest::SetUp();
    ctx().options.ShowStyle = 1;
    ASSERT_TRUE(line.ok());
    ASSERT_TRUE(
        d->exec("UPDATE VAGADVAG SET VAGADVAG_ON = 1, VAGADVAG_CHK = 1, VAGADVAG_TIP = 'IND100', "
                "VAGADVAG_COMPORT = ?, VAGADVAG_BAUDRATE = '9600', VAGADVAG_DATABITS = '8', "
                "VAGADVAG_PARITY = 'None', VAGADVAG_STOPBITS = '1' "
                "WHERE VAGADVAG_JED = '01' AND VAGADVAG_SIF = '1'",
                {line.device()}));
    Recordset notes;
    openNotes(notes);
    add(notes);
    add(notes);
  }

  // The indicator sends one frame; true once the dialog shows its weight.
  bool send(WeighingDialog* w, const char* weight) {
    return line.Write(indicator::kInd100.frame(weight)) && pty::WaitUntil([&] {
             return w->label_vaga_display->text() == QLatin1String(weight) &&
                    !w->MSCommVaga->isStale();
           });
  }

  // The weighing dialog of the list's current note, handled by then.
  template <class Dialog>
  void weigh(vaga_e_odvage0* list, bool second, const std::function<void(Dialog*)>& then) {
    onModal([&](QWidget* w) {
      auto* dlg = qobject_cast<Dialog*>(w);
      ASSERT_NE(dlg, nullptr);
      then(dlg);
      if (dlg->isVisible()) {
        d->t.answers = {SyLibClsMsg::Yes};  // a weight or values left unsaved are dropped
        dlg->reject();
        d->t.answers.clear();
      }
    });
    list->Isprava_Vaganje(second);
  }

  QStringList weighingLines() { return auditLines().filter(QStringLiteral("vaganje")); }

  void save(QWidget* dlg) { QTest::keyClick(dlg, Qt::Key_F2, Qt::ShiftModifier); }

  pty::PtyPair line;
};

}  // namespace

// The first weighing takes the weight the indicator shows into the note it was opened on,
// though the list moved meanwhile; the second completes the net weight and locks the note.
TEST_P(Weighing, FirstAndSecondFromTheScale) {
  openList<vaga_e_odvage0>(QStringLiteral("vaga_e_odvage0"), [&](vaga_e_odvage0* list) {
    ASSERT_TRUE(list->cmdb_isprava_odvaga1->isEnabled());
    list->notes().MoveFirst();
    weigh<vaga_e_odvage2>(list, false, [&](vaga_e_odvage2* w) {
      EXPECT_EQ(w->windowTitle(), "Prvo vaganje...");
      EXPECT_EQ(w->tdbn_vagadodv_rbr->value().toInt(), 1);
      EXPECT_EQ(w->tdbt_vagadodv_voztra->text(), "Ivan Horvat");
      EXPECT_TRUE(w->tdbn_vagadodv_odv1izn->isReadOnly());
      EXPECT_TRUE(w->cmdb_odvaga->isVisible());
      EXPECT_TRUE(w->label_vaga_chk->isVisible());
      EXPECT_EQ(w->label_vaga_display->text(), "0");

      // Nothing from the scale yet: nothing to take, and 0 is refused.
      w->cmdb_odvaga->click();
      EXPECT_EQ(w->tdbn_vagadodv_odv1izn->toDouble(), 0);
      save(w);
      EXPECT_TRUE(w->isVisible());
      EXPECT_EQ(d->t.prompts(), (QStringList{"Nema svježeg očitanja vage: masa nije preuzeta.",
                                             "Izvagana masa mora biti veća od nule!"}));

      // A frame in two pieces shows only once complete.
      const QByteArray frame = indicator::kInd100.frame("24560");
      ASSERT_TRUE(line.Write(frame.left(7)));
      pty::Pause(50);
      EXPECT_EQ(w->label_vaga_display->text(), "0");
      ASSERT_TRUE(line.Write(frame.mid(7)));
      ASSERT_TRUE(pty::WaitUntil([&] { return w->label_vaga_display->text() == "24560"; }));
      w->cmdb_odvaga->click();
      EXPECT_EQ(w->tdbn_vagadodv_odv1izn->toDouble(), 24560);
      list->notes().MoveLast();
      save(w);
      EXPECT_FALSE(w->isVisible()) << d->t.prompts().join("|").toStdString();
      EXPECT_FALSE(w->MSCommVaga->isOpen());
    });
    QVariantMap one = note(1);
    EXPECT_EQ(one["VAGADODV_ODV1IZN"].toDouble(), 24560);
    EXPECT_EQ(one["VAGADODV_ODVNETO"].toDouble(), 24560);
    EXPECT_EQ(one["VAGADODV_ODVSTA"].toInt(), 1);
    EXPECT_EQ(one["VAGADODV_STA"].toInt(), 0);
    EXPECT_EQ(one["VAGADODV_ODV1DAT"].toDate(), QDate::currentDate());
    EXPECT_EQ(note(2)["VAGADODV_ODVSTA"].toInt(), 0);
    EXPECT_EQ(weighingLines(), QStringList{"VAGAODV:01/1/1 - Prvo vaganje"});
    EXPECT_EQ(list->lbl_neto->text(), "NETO(KG): 24.560");

    ASSERT_TRUE(vaga_odv::GoTo(list->notes(), vaga_odv::NoteKey{one["AUTOID"].toLongLong()}));
    d->t.messages.clear();
    weigh<vaga_e_odvage3>(list, true, [&](vaga_e_odvage3* w) {
      EXPECT_EQ(w->windowTitle(), "Drugo vaganje");
      EXPECT_EQ(w->tdbn_vagadodv_odv1izn->toDouble(), 24560);
      // The goods' standard in unit 01 asks for moisture and impurities only.
      EXPECT_TRUE(w->tdbn_analysis[vaga_standard::VLA]->isEnabled());
      EXPECT_TRUE(w->tdbn_analysis[vaga_standard::PRI]->isEnabled());
      EXPECT_FALSE(w->tdbn_analysis[vaga_standard::DEF]->isEnabled());
      ASSERT_TRUE(send(w, "10120"));
      w->cmdb_odvaga->click();
      EXPECT_EQ(w->tdbn_vagadodv_odv2izn->toDouble(), 10120);
      save(w);
      // Enter on the empty unloading place opens its list.
      onModal([](QWidget*) {
        sy_brsif* b = sy_brsif::Current();
        ASSERT_NE(b, nullptr);
        b->TDBGrid1->setFocus();
        b->TDBGrid1->setCurrentIndex(b->TDBGrid1->model()->index(0, 0));
        uitest::key(Qt::Key_Return);
      });
      ASSERT_TRUE(uitest::showActive(w));
      w->tdbt_vagadodv_mjeist->setFocus();
      uitest::key(Qt::Key_Return);
      ASSERT_TRUE(uitest::showActive(w));
      EXPECT_EQ(w->tdbt_vagadodv_mjeist->text().trimmed(), "S1");
      EXPECT_EQ(w->tdbt_vagadodv_nmjeist->text(), "Silos 1");
      // The note holds a moisture of 14,5 already; impurities are still missing.
      save(w);
      typeInto(w, "tdbn_vagadodv_anapri", "0");
      save(w);
      typeInto(w, "tdbn_vagadodv_anapri", "2,5");
      save(w);
      EXPECT_FALSE(w->isVisible()) << d->t.prompts().join("|").toStdString();
    });
    EXPECT_EQ(d->t.prompts(),
              (QStringList{"Mjesto istovara mora biti unešeno!", "Primjesa mora biti unešena!",
                           "Primjesa mora biti unešena!"}));
    one = note(1);
    EXPECT_EQ(one["VAGADODV_ODV2IZN"].toDouble(), 10120);
    EXPECT_EQ(one["VAGADODV_ODVNETO"].toDouble(), 14440);
    EXPECT_EQ(one["VAGADODV_ODVSTA"].toInt(), 2);
    EXPECT_EQ(one["VAGADODV_STA"].toInt(), 1);
    EXPECT_EQ(one["VAGADODV_MJEIST"].toString().trimmed(), "S1");
    EXPECT_FLOAT_EQ(one["VAGADODV_ANAVLA"].toFloat(), 14.5f);
    EXPECT_FLOAT_EQ(one["VAGADODV_ANAPRI"].toFloat(), 2.5f);
    EXPECT_EQ(auditLines().last(), "VAGAODV:01/1/1 - Drugo vaganje");
    // The footer follows the saved note at once.
    EXPECT_EQ(list->lbl_neto->text(), "NETO(KG): 14.440");
  });
}

// A reading the indicator stopped renewing, or one from a line that broke, is not taken.
TEST_P(Weighing, StaleOrBrokenReadingIsNotTaken) {
  openList<vaga_e_odvage0>(QStringLiteral("vaga_e_odvage0"), [&](vaga_e_odvage0* list) {
    list->notes().MoveFirst();
    weigh<vaga_e_odvage2>(list, false, [&](vaga_e_odvage2* w) {
      ASSERT_TRUE(send(w, "880"));
      ASSERT_TRUE(pty::WaitUntil([&] { return w->MSCommVaga->isStale(); },
                                 weighbridge::ScaleReader::StaleAfterMs + 1000));
      EXPECT_FALSE(w->label_vaga_display->isEnabled());
      EXPECT_EQ(w->label_vaga_status->text(), "Vaga ne šalje očitanje.");
      w->cmdb_odvaga->click();
      EXPECT_EQ(w->tdbn_vagadodv_odv1izn->toDouble(), 0);

      ASSERT_TRUE(send(w, "990"));
      EXPECT_TRUE(w->label_vaga_status->text().isEmpty());
      line.Kill();
      ASSERT_TRUE(pty::WaitUntil([&] { return w->MSCommVaga->isStale(); }));
      EXPECT_FALSE(w->label_vaga_status->text().isEmpty());
      w->cmdb_odvaga->click();
      EXPECT_EQ(w->tdbn_vagadodv_odv1izn->toDouble(), 0);
      save(w);
      EXPECT_TRUE(w->isVisible());
    });
    EXPECT_EQ(note(1)["VAGADODV_ODVSTA"].toInt(), 0);
    EXPECT_TRUE(weighingLines().isEmpty());
  });
}

// Without a connected scale the weight is typed; a note that is gone by the save is reported,
// the dialog stays open and no audit line is written.
TEST_P(Weighing, TypedWeightAndAFailedSave) {
  ASSERT_TRUE(d->exec("UPDATE VAGADVAG SET VAGADVAG_ON = 0"));
  openList<vaga_e_odvage0>(QStringLiteral("vaga_e_odvage0"), [&](vaga_e_odvage0* list) {
    list->notes().MoveFirst();
    weigh<vaga_e_odvage2>(list, false, [&](vaga_e_odvage2* w) {
      EXPECT_FALSE(w->tdbn_vagadodv_odv1izn->isReadOnly());
      EXPECT_FALSE(w->cmdb_odvaga->isVisible());
      EXPECT_FALSE(w->MSCommVaga->isOpen());
      EXPECT_EQ(uitest::focused(), w->tdbn_vagadodv_odv1izn);
      typeInto(w, "tdbn_vagadodv_odv1izn", "10120");
      ASSERT_TRUE(d->exec("DELETE FROM VAGADODV2024 WHERE VAGADODV_RBR = 1"));
      list->notes().Requery();
      save(w);
      EXPECT_TRUE(w->isVisible());
      EXPECT_TRUE(d->t.prompts().join("|").contains("Odvaga više nije u popisu."))
          << d->t.prompts().join("|").toStdString();
    });
    EXPECT_TRUE(weighingLines().isEmpty());
  });
}

// Opened modelessly, the dialog leaves the list usable and still weighs its own note; it is
// gone once closed.
TEST_P(Weighing, ModelessDialogKeepsItsNote) {
  openList<vaga_e_odvage0>(QStringLiteral("vaga_e_odvage0"), [&](vaga_e_odvage0* list) {
    // The list itself opened modally, so that this runs on it; the dialog opens modelessly.
    ctx().options.ShowStyle = 0;
    list->notes().MoveLast();
    list->Isprava_Vaganje(false);
    QPointer<vaga_e_odvage2> w = list->findChild<vaga_e_odvage2*>();
    ASSERT_FALSE(w.isNull());
    ASSERT_TRUE(w->isVisible());
    ASSERT_TRUE(send(w, "7300"));
    w->cmdb_odvaga->click();
    list->notes().MoveFirst();
    w->cmdb_uredu->click();
    ASSERT_TRUE(pty::WaitUntil([&] { return w.isNull(); }));
    EXPECT_EQ(note(2)["VAGADODV_ODV1IZN"].toDouble(), 7300);
    EXPECT_EQ(note(1)["VAGADODV_ODVSTA"].toInt(), 0);
    EXPECT_EQ(weighingLines(), QStringList{"VAGAODV:01/1/2 - Prvo vaganje"});
  });
}

// A weighing dialog that holds a taken weight or typed values asks before Esc drops them: No
// keeps everything, Yes leaves the note as it was. Untouched, it closes at once.
TEST_P(Weighing, EscAsksBeforeDroppingAWeighing) {
  const QStringList asked{QStringLiteral(
      "Izvagana masa i upisani podaci nisu spremljeni.\r\nŽelite li odustati od vaganja?")};
  const auto esc = [this](QWidget* w, int answer) {
    d->t.messages.clear();
    d->t.answers = {answer};
    QTest::keyClick(w, Qt::Key_Escape);
  };
  openList<vaga_e_odvage0>(QStringLiteral("vaga_e_odvage0"), [&](vaga_e_odvage0* list) {
    list->notes().MoveFirst();
    weigh<vaga_e_odvage2>(list, false, [&](vaga_e_odvage2* w) {
      esc(w, SyLibClsMsg::No);
      EXPECT_FALSE(w->isVisible());
      EXPECT_TRUE(d->t.prompts().isEmpty());
    });
    weigh<vaga_e_odvage2>(list, false, [&](vaga_e_odvage2* w) {
      ASSERT_TRUE(send(w, "24560"));
      w->cmdb_odvaga->click();
      esc(w, SyLibClsMsg::No);
      EXPECT_EQ(d->t.prompts(), asked);
      ASSERT_TRUE(w->isVisible());
      EXPECT_EQ(w->tdbn_vagadodv_odv1izn->toDouble(), 24560);
      save(w);
      EXPECT_FALSE(w->isVisible()) << d->t.prompts().join("|").toStdString();
    });
    EXPECT_EQ(note(1)["VAGADODV_ODVSTA"].toInt(), 1);

    weigh<vaga_e_odvage3>(list, true, [&](vaga_e_odvage3* w) {
      ASSERT_TRUE(send(w, "10120"));
      w->cmdb_odvaga->click();
      typeInto(w, "tdbt_vagadodv_mjeist", "S1");
      typeInto(w, "tdbn_vagadodv_anapri", "2,5");
      esc(w, SyLibClsMsg::No);
      EXPECT_EQ(d->t.prompts(), asked);
      ASSERT_TRUE(w->isVisible());
      EXPECT_EQ(w->tdbn_vagadodv_odv2izn->toDouble(), 10120);
      EXPECT_EQ(w->tdbt_vagadodv_mjeist->text(), "S1");
      EXPECT_EQ(w->tdbn_analysis[vaga_standard::PRI]->toDouble(), 2.5);
      esc(w, SyLibClsMsg::Yes);
      EXPECT_FALSE(w->isVisible());
      EXPECT_FALSE(w->MSCommVaga->isOpen());
    });
    const QVariantMap one = note(1);
    EXPECT_EQ(one["VAGADODV_ODV2IZN"].toDouble(), 0);
    EXPECT_EQ(one["VAGADODV_ODVSTA"].toInt(), 1);
    EXPECT_EQ(one["VAGADODV_STA"].toInt(), 0);
    EXPECT_TRUE(one["VAGADODV_MJEIST"].toString().trimmed().isEmpty());
  });
  EXPECT_EQ(weighingLines(), QStringList{"VAGAODV:01/1/1 - Prvo vaganje"});
}

// MJ100 has no start mark, so noise on the line shows as a frame whose weight field is no
// number: "&Izvaži" says that no weight was read and takes nothing.
TEST_P(Weighing, NoiseOnTheLineTakesNoWeight) {
  ASSERT_TRUE(d->exec("UPDATE VAGADVAG SET VAGADVAG_TIP = 'MJ100'"));
  openList<vaga_e_odvage0>(QStringLiteral("vaga_e_odvage0"), [&](vaga_e_odvage0* list) {
    list->notes().MoveFirst();
    weigh<vaga_e_odvage2>(list, false, [&](vaga_e_odvage2* w) {
      const auto shows = [&](const char* display) {
        return pty::WaitUntil([&] {
          return w->label_vaga_display->text() == QLatin1String(display) &&
                 !w->MSCommVaga->isStale();
        });
      };
      ASSERT_TRUE(line.Write(indicator::kLeadIn + indicator::kMj100.frame("4560")));
      ASSERT_TRUE(shows("4560"));
      w->cmdb_odvaga->click();
      EXPECT_EQ(w->tdbn_vagadodv_odv1izn->toDouble(), 4560);
      ASSERT_TRUE(line.Write(QByteArray("\x8A\x9EST   123 kg\r\n")));
      ASSERT_TRUE(shows("ST   123"));
      w->cmdb_odvaga->click();
      EXPECT_EQ(w->tdbn_vagadodv_odv1izn->toDouble(), 4560);
      EXPECT_EQ(d->t.prompts(), QStringList{"Vaga nije poslala ispravnu masu (očitano \"ST   "
                                            "123\"): masa nije preuzeta."});
    });
  });
}

// A fresh company has no unloading places: the second weighing reaches the register through
// the place's lookup ("&Novi") and takes the new place without leaving the weighing.
TEST_P(Weighing, UnloadingPlaceAddedFromTheLookup) {
  ASSERT_TRUE(d->exec("DELETE FROM VAGADIST"));
  ASSERT_TRUE(d->exec("UPDATE VAGADVAG SET VAGADVAG_ON = 0"));
  ASSERT_TRUE(
      d->exec("UPDATE VAGADODV2024 SET VAGADODV_ODV1IZN = 24560, VAGADODV_ODVSTA = 1, "
              "VAGADODV_ANAPRI = 2 WHERE VAGADODV_RBR = 1"));
  openList<vaga_e_odvage0>(QStringLiteral("vaga_e_odvage0"), [&](vaga_e_odvage0* list) {
    list->notes().MoveFirst();
    weigh<vaga_e_odvage3>(list, true, [&](vaga_e_odvage3* w) {
      typeInto(w, "tdbn_vagadodv_odv2izn", "10120");
      onModal([&](QWidget*) {
        sy_brsif* b = sy_brsif::Current();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->List()->RecordCount(), 0);
        auto* add = b->findChild<QAction*>(QStringLiteral("IDNEW"));
        ASSERT_NE(add, nullptr);
        ASSERT_TRUE(add->isEnabled());
        onModal([&](QWidget* dlg) {
          uitest::child<QLineEdit>(dlg, QStringLiteral("tdbt_vagadist_sif"))->setText("S9");
          uitest::child<QLineEdit>(dlg, QStringLiteral("tdbt_vagadist_naz"))->setText("Silos 9");
          QTest::keyClick(dlg, Qt::Key_PageDown);
          EXPECT_FALSE(dlg->isVisible()) << d->t.prompts().join("|").toStdString();
        });
        add->trigger();
        ASSERT_EQ(b->List()->RecordCount(), 1);
        ASSERT_TRUE(uitest::showActive(b));
        b->TDBGrid1->setFocus();
        b->TDBGrid1->setCurrentIndex(b->TDBGrid1->model()->index(0, 0));
        uitest::key(Qt::Key_Return);
      });
      w->tdbt_vagadodv_mjeist->setFocus();
      uitest::key(Qt::Key_Return);
      ASSERT_TRUE(uitest::showActive(w));
      EXPECT_EQ(w->tdbt_vagadodv_mjeist->text().trimmed(), "S9");
      EXPECT_EQ(w->tdbt_vagadodv_nmjeist->text(), "Silos 9");
      save(w);
      EXPECT_FALSE(w->isVisible()) << d->t.prompts().join("|").toStdString();
    });
  });
  EXPECT_EQ(note(1)["VAGADODV_MJEIST"].toString().trimmed(), "S9");
  EXPECT_EQ(d->rowCount("VAGADIST"), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, Weighing, ::testing::ValuesIn(testProviders()), providerName);
