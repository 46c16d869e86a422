#include "lookup/sy_brsif_commands.h"

#include "company/recordset.h"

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

TEST(BrowserCommands, ADialogIsOfferedWhileItIsRegistered) {
  EXPECT_FALSE(Available(Command::Add, "PART"));
  EXPECT_TRUE(Available(Command::Add, "DVAL"));  // refuses with its message, needs nothing
  EXPECT_TRUE(Available(Command::Delete, "DJMJ"));
  QString seen;
  {
    Registration dsif("DSIF", Command::Add, "200100",
                      [&](Recordset&, const QString& kind) { seen = kind; });
    EXPECT_TRUE(Available(Command::Add, "DSIFPIS"));
    EXPECT_FALSE(Available(Command::Edit, "DSIFPIS"));
    const Registered* r = DialogOf(Command::Add, "DSIFPIS");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->rightCode, "200100");
    Recordset rs;
    r->dialog(rs, DsifKind("DSIFPIS"));
    EXPECT_EQ(seen, "PIS");
  }
  EXPECT_FALSE(Available(Command::Add, "DSIFPIS"));
}
