#include "lookup/sy_brsif_commands.h"

#include "company/recordset.h"
#include "core/appcontext.h"
#include "lookup/layoutsettings.h"
#include "lookupcompany.h"

#include <gtest/gtest.h>

using namespace sy_brsif_commands;

TEST(BrowserCommands, WhatEachListDoes) {
  struct Case {
    Command command;
    const char* id;
    Action action;
    Gate gate;
    After after;
  };
  const Case cases[] = {
      {Command::Add, "PART", Action::Dialog, Gate::BrSifAdd, After::Nothing},
      {Command::Add, "DARTDCIJ", Action::Dialog, Gate::BrSifAddArt, After::Nothing},
      {Command::Add, "PJED", Action::Dialog, Gate::None, After::Requery},
      {Command::Add, "DSIFDART_EDT3", Action::Dialog, Gate::None, After::Requery},
      {Command::Add, "DAOT", Action::Nothing, Gate::BrSifAdd, After::Nothing},
      {Command::Add, "DPRS", Action::Nothing, Gate::None, After::Nothing},
      {Command::Add, "KOME", Action::Refuse, Gate::BrSifAdd, After::Nothing},
      {Command::Add, "DVAL", Action::Refuse, Gate::None, After::Nothing},
      {Command::Add, "VAGADIST", Action::Dialog, Gate::None, After::Requery},
      {Command::Add, "VAGADVAG", Action::Dialog, Gate::None, After::Requery},
      {Command::Clone, "DART", Action::Dialog, Gate::BrSifAddArt, After::Nothing},
      {Command::Clone, "DZSK", Action::Refuse, Gate::BrSifAdd, After::Nothing},
      {Command::Clone, "PJED", Action::Refuse, Gate::None, After::Nothing},
      {Command::Edit, "DARTDCIJ", Action::Dialog, Gate::BrSifAddArt, After::RereadRow},
      {Command::Edit, "DJMJ", Action::Dialog, Gate::BrSifAdd, After::RequeryKeepRow},
      {Command::Edit, "DSIFPRO", Action::Dialog, Gate::BrSifAdd, After::Nothing},
      {Command::Edit, "DBAN", Action::Refuse, Gate::BrSifAdd, After::Nothing},
      {Command::Edit, "PJED", Action::Refuse, Gate::None, After::Nothing},
      {Command::Delete, "DJMJ", Action::DeleteRow, Gate::None, After::Nothing},
      {Command::Delete, "DSIFPNAL", Action::DeleteRow, Gate::None, After::Nothing},
      {Command::Delete, "PART", Action::Refuse, Gate::None, After::Nothing},
  };
  for (const Case& c : cases) {
    const Plan p = PlanOf(c.command, c.id);
    EXPECT_EQ(p.action, c.action) << c.id << " " << int(c.command);
    EXPECT_EQ(p.gate, c.gate) << c.id << " " << int(c.command);
    EXPECT_EQ(p.after, c.after) << c.id << " " << int(c.command);
  }
  EXPECT_EQ(DsifKind("DSIFDART_EDT3"), "DART_EDT3");
  EXPECT_EQ(DsifKind("DSIFPART_GRU"), "PART_GRU");
  EXPECT_EQ(DsifKind("DSIFX"), "");
}

// A registration lives in the form registry of the context and goes with it.
TEST(BrowserCommands, ADialogIsOfferedWhileItIsRegistered) {
  EXPECT_FALSE(Available(Command::Add, "PART"));
  EXPECT_TRUE(Available(Command::Add, "DVAL"));  // refuses with its message, needs nothing
  EXPECT_TRUE(Available(Command::Delete, "DJMJ"));
  QString seen;
  {
    AppContext ctx;
    AppContextScope scope(ctx);
    EXPECT_EQ(DialogName(Command::Add, "DSIFPIS"), "mp_e_dsif1.Stavka_Add");
    FormRegistry::Current().AddListDialog("mp_e_dsif1.Stavka_Add",
                                          [&](Recordset&, const QString& kind) { seen = kind; });
    EXPECT_TRUE(Available(Command::Add, "DSIFPIS"));
    EXPECT_FALSE(Available(Command::Edit, "DSIFPIS"));
    const FormRegistry::ListDialog* dialog = DialogOf(Command::Add, "DSIFPIS");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(RightCodeOf("DSIFPIS"), "200100");
    Recordset rs;
    (*dialog)(rs, DsifKind("DSIFPIS"));
    EXPECT_EQ(seen, "PIS");
  }
  EXPECT_FALSE(Available(Command::Add, "DSIFPIS"));
}

namespace {

class BrowserCommandRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(c.create({104, 140}));
    c.exec("DELETE FROM DJMJ");
    c.exec("INSERT INTO DJMJ (DJMJ_SIF, DJMJ_NAZ) VALUES ('KG', 'Kilogram'), ('T', 'Tona')");
    ASSERT_TRUE(units.Open("SELECT * FROM DJMJ ORDER BY DJMJ_SIF", c.conn()));
    settings.Set("DCFG_TRG_BRSIFADD", 1);
  }
  int stored(const QString& table) {
    Recordset r;
    r.Open("SELECT COUNT(*) AS N FROM " + table, c.conn(), {}, RsLock::ReadOnly);
    return r.Fields("N").Value().toInt();
  }

  LookupCompany c;
  Recordset units;
  LayoutSettings settings;
  int asked = 0;
  std::function<bool()> yes = [this] { return ++asked, true; };
};

}  // namespace

TEST_F(BrowserCommandRuns, GatesRefusalsAndTheDialog) {
  int opened = 0;
  FormRegistry& forms = FormRegistry::Current();
  forms.AddListDialog("mp_e_part1.Stavka_Add", [&](Recordset&, const QString&) { ++opened; });
  settings.Set("DCFG_TRG_BRSIFADD", 0);
  EXPECT_FALSE(sy_brsif_commands::Run(Command::Add, "PART", units, settings, yes));
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(c.t.messages.empty());
  settings.Set("DCFG_TRG_BRSIFADD", 1);
  EXPECT_TRUE(sy_brsif_commands::Run(Command::Add, "PART", units, settings, yes));
  EXPECT_EQ(opened, 1);

  // Articles need their own switch; lists without a dialog here refuse.
  forms.AddListDialog("mp_e_art1.Stavka_Add", [&](Recordset&, const QString&) { ++opened; });
  EXPECT_FALSE(sy_brsif_commands::Run(Command::Add, "DART", units, settings, yes));
  EXPECT_FALSE(sy_brsif_commands::Run(Command::Edit, "PJED", units, settings, yes));
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(c.t.prompts(), QStringList(2, RefusalText()));
}

// A list's own add dialog is offered whatever the caller's add/edit flag, once it is
// registered and the company setting of its gate lets it run.
TEST_F(BrowserCommandRuns, AddOfferedWhereTheListHasADialog) {
  EXPECT_FALSE(Offered(Command::Add, "VAGADIST", settings));  // nothing registered yet
  for (const char* name :
       {"vaga_e_dist1.Stavka_BrSif_Add", "mp_e_part1.Stavka_Add", "mp_e_art1.Stavka_Add"})
    FormRegistry::Current().AddListDialog(name, [](Recordset&, const QString&) {});
  struct Case {
    const char* id;
    const char* setting;
    int value;
    bool offered;
  };
  const Case cases[] = {
      {"VAGADIST", "DCFG_TRG_BRSIFADD", 0, true},
      {"PART", "DCFG_TRG_BRSIFADD", 0, false},
      {"PART", "DCFG_TRG_BRSIFADD", 1, true},
      {"DART", "DCFG_TRG_BRSIFADD_ART", 0, false},
      {"DART", "DCFG_TRG_BRSIFADD_ART", 1, true},
      {"DVAL", "DCFG_TRG_BRSIFADD", 1, false},  // refuses: no dialog to offer
  };
  for (const Case& c : cases) {
    settings.Set(c.setting, c.value);
    EXPECT_EQ(Offered(Command::Add, c.id, settings), c.offered) << c.id << " " << c.value;
  }
}

TEST_F(BrowserCommandRuns, TheUsersRightsAreChecked) {
  int opened = 0;
  FormRegistry::Current().AddListDialog("mp_e_part1.Stavka_Edit",
                                        [&](Recordset&, const QString&) { ++opened; });
  c.t.ctx.session.user.SUSR_TYP = 1;
  c.t.ctx.session.user.SUSR_PRW = 0;
  c.t.ctx.session.user.SUSR_PRD = 0;
  EXPECT_FALSE(sy_brsif_commands::Run(Command::Edit, "PART", units, settings, yes));
  EXPECT_FALSE(sy_brsif_commands::Run(Command::Delete, "DJMJ", units, settings, yes));
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(stored("DJMJ"), 2);
  ASSERT_EQ(c.t.messages.size(), 2u);
  EXPECT_TRUE(c.t.messages[0].prompt.contains("nema pravo upisivanja!"));
  EXPECT_TRUE(c.t.messages[1].prompt.contains("nema pravo brisanja!"));
}

// One list has one right: its dialogs check it for writing, the browser's delete for deleting.
// The partner and article lists have their own, every other list the master-data right.
TEST_F(BrowserCommandRuns, DeleteChecksTheRightOfTheList) {
  ASSERT_TRUE(c.create({3}));
  c.t.ctx.session.user.SUSR_TYP = 1;
  c.t.ctx.session.user.SUSR_LOG = "pero";
  c.t.ctx.session.user.SUSR_PRD = 1;
  c.exec(
      "INSERT INTO SUSRRWD (SUSRRWD_USR, SUSRRWD_MOD, SUSRRWD_R, SUSRRWD_W, SUSRRWD_D) "
      "VALUES ('pero', '200100', 1, 1, 0), ('pero', '200124', 1, 1, 1)");
  EXPECT_EQ(RightCodeOf("DJMJ"), "200100");
  EXPECT_EQ(RightCodeOf("DSIFPIS"), "200100");
  EXPECT_EQ(RightCodeOf("PART"), "200103");
  EXPECT_EQ(RightCodeOf("DARTDCIJ"), "200124");
  units.MoveFirst();
  EXPECT_FALSE(sy_brsif_commands::Run(Command::Delete, "DJMJ", units, settings, yes));
  EXPECT_EQ(asked, 0);
  ASSERT_EQ(c.t.messages.size(), 1u);
  EXPECT_TRUE(c.t.messages[0].prompt.contains("nema pravo brisanja!"));
  c.exec("UPDATE SUSRRWD SET SUSRRWD_D = 1 WHERE SUSRRWD_MOD = '200100'");
  units.MoveFirst();
  EXPECT_TRUE(sy_brsif_commands::Run(Command::Delete, "DJMJ", units, settings, yes));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(stored("DJMJ"), 1);
}

TEST_F(BrowserCommandRuns, DeleteAsksFirst) {
  units.MoveFirst();
  EXPECT_FALSE(
      sy_brsif_commands::Run(Command::Delete, "DJMJ", units, settings, [] { return false; }));
  EXPECT_EQ(stored("DJMJ"), 2);
  EXPECT_TRUE(sy_brsif_commands::Run(Command::Delete, "DJMJ", units, settings, yes));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(stored("DJMJ"), 1);
  EXPECT_EQ(units.Fields("DJMJ_SIF").Value().toString(), "T");
  // A list opened read-only deletes nothing.
  Recordset readOnly;
  ASSERT_TRUE(readOnly.Open("SELECT * FROM DJMJ", c.conn(), {}, RsLock::ReadOnly));
  sy_brsif_commands::Run(Command::Delete, "DJMJ", readOnly, settings, yes);
  EXPECT_EQ(stored("DJMJ"), 1);
}

// A code an article or a partner carries stays: the user learns where it is used.
TEST_F(BrowserCommandRuns, DeleteKeepsACodeInUse) {
  ASSERT_TRUE(c.create({103, 124, 166}));
  c.exec("INSERT INTO DART (DART_SIF, DART_JM) VALUES ('A1', 'KG')");
  c.exec("INSERT INTO DSIF (DSIF_VRS, DSIF_SIF, DSIF_NAZ) VALUES ('PART_GRU', 'VIP', 'Važni')");
  c.exec("INSERT INTO PART (PART_SIF, PART_GRU) VALUES ('P1', 'VIP')");
  Recordset groups;
  ASSERT_TRUE(groups.Open("SELECT * FROM DSIF WHERE DSIF_VRS = 'PART_GRU'", c.conn()));
  units.MoveFirst();
  EXPECT_FALSE(sy_brsif_commands::Run(Command::Delete, "DJMJ", units, settings, yes));
  EXPECT_FALSE(sy_brsif_commands::Run(Command::Delete, "DSIFPART_GRU", groups, settings, yes));
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(stored("DJMJ"), 2);
  EXPECT_EQ(stored("DSIF"), 1);
  EXPECT_EQ(c.t.prompts(),
            (QStringList{"Šifra KG se koristi u tabeli DART (Artikli), zapis A1.\r\n"
                         "Brisanje nije moguće!",
                         "Šifra VIP se koristi u tabeli PART (Partneri), zapis P1.\r\n"
                         "Brisanje nije moguće!"}));
}

TEST_F(BrowserCommandRuns, AnAddedRowShowsAfterTheListIsReadAgain) {
  FormRegistry::Current().AddListDialog(
      "mp_e_jmj1.Stavka_BrSif_Add", [&](Recordset&, const QString&) {
        c.exec("INSERT INTO DJMJ (DJMJ_SIF, DJMJ_NAZ) VALUES ('G', 'Gram')");
      });
  units.MoveLast();
  // Whatever the browser's add/edit flag, and with adding switched off.
  settings.Set("DCFG_TRG_BRSIFADD", 0);
  EXPECT_TRUE(sy_brsif_commands::Run(Command::Add, "DJMJ", units, settings, yes));
  EXPECT_EQ(units.RecordCount(), 3);
  EXPECT_EQ(units.Fields("DJMJ_SIF").Value().toString(), "G");
}
