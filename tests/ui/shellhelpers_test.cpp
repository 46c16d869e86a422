#include "ui/shellhelpers.h"
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "support/testcontext.h"
#include "support/viewerstub.h"

namespace {
void writeFile(const QString& path, const QByteArray& data) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(data);
}

const QByteArray kXsd = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:korvena:test" xmlns="urn:korvena:test" elementFormDefault="qualified">
  <xs:element name="Racun">
    <xs:complexType><xs:sequence>
      <xs:element name="Broj" type="xs:int"/>
      <xs:element name="Kupac" type="xs:string"/>
    </xs:sequence></xs:complexType>
  </xs:element>
</xs:schema>
)";
}  // namespace

TEST(ShellHelpers, MissingFileOrFolderIsReportedWithItsNumber) {
  TestContext tc;
  struct Case {
    QString file;
    int number;
    const char* description;
  };
  const Case cases[] = {
      {tc.path(QStringLiteral("nema.pdf")), 53, "File not found"},
      {tc.path(QStringLiteral("nema/nema.pdf")), 76, "Path not found"},
  };
  for (const Case& c : cases) {
    sy_util::ShellError err;
    QString verb = QStringLiteral("open");
    EXPECT_FALSE(sy_util::ShellOpen(c.file, 1, QString(), QString(), verb, nullptr, &err));
    EXPECT_EQ(err.number, c.number);
    EXPECT_EQ(err.description, QString::fromLatin1(c.description));
    EXPECT_TRUE(err.source.endsWith(QStringLiteral(".GShell")));
  }
  EXPECT_TRUE(tc.messages.empty());
}

TEST(ShellHelpers, ViewerGetsAPathWithBlanksWhole) {
  TestContext tc;
  const QString viewer = writeViewerStub(tc.dataDir());
  const QString xml = tc.path(QStringLiteral("e račun 1.xml"));
  writeFile(xml, "<a/>");
  ASSERT_TRUE(sy_util::OpenXml(xml, viewer));
  EXPECT_EQ(viewerArgs(tc.dataDir()), QStringList{xml});
  QFile::remove(tc.path(QStringLiteral("args.txt")));
  ASSERT_TRUE(sy_util::OpenPdf(xml, viewer));
  EXPECT_EQ(viewerArgs(tc.dataDir()), QStringList{xml});
}

TEST(ShellHelpers, ValidirajXmlTellsEveryOutcome) {
  TestContext tc;
  const QString xsd = tc.path(QStringLiteral("racun.xsd"));
  writeFile(xsd, kXsd);
  const QString good = tc.path(QStringLiteral("good.xml"));
  writeFile(good,
            "<Racun xmlns=\"urn:korvena:test\"><Broj>12</Broj><Kupac>Žito d.d.</Kupac></Racun>\n");
  const QString bad = tc.path(QStringLiteral("bad.xml"));
  writeFile(bad,
            "<Racun xmlns=\"urn:korvena:test\">\n  <Broj>dvanaest</Broj>\n  "
            "<Kupac>X</Kupac>\n</Racun>\n");

  EXPECT_TRUE(sy_util::ValidirajXml(good, xsd));
  ASSERT_EQ(tc.messages.size(), 1u);
  EXPECT_EQ(tc.messages[0].prompt,
            QStringLiteral(
                "\nXML datoteka je validirana prema važećoj XSD šemi.\nXML datoteka je ispravna!"));
  EXPECT_EQ(tc.messages[0].buttons, 64);
  EXPECT_EQ(tc.messages[0].title, QString());

  EXPECT_FALSE(sy_util::ValidirajXml(bad, xsd));
  ASSERT_EQ(tc.messages.size(), 2u);
  const QStringList lines = tc.messages[1].prompt.split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 8) << tc.messages[1].prompt.toStdString();
  EXPECT_EQ(lines[0], QString());
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("ErrorCode:"))) << lines[1].toStdString();
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Reason: ")) &&
              lines[2].contains(QStringLiteral("dvanaest")))
      << lines[2].toStdString();
  EXPECT_TRUE(lines[3].startsWith(QStringLiteral("FilePos: ")));
  EXPECT_EQ(lines[4], QStringLiteral("Linija: 2"));
  EXPECT_TRUE(lines[5].startsWith(QStringLiteral("Kolona: ")));
  EXPECT_EQ(lines[6], QString());
  EXPECT_EQ(lines[7], QStringLiteral("VALIDACIJA DATOTEKE NIJE USPJELA!"));
  EXPECT_EQ(tc.messages[1].buttons, 48);

  const QString missing = tc.path(QStringLiteral("nema.xsd"));
  EXPECT_FALSE(sy_util::ValidirajXml(good, missing));
  ASSERT_EQ(tc.messages.size(), 3u);
  EXPECT_EQ(tc.messages[2].prompt,
            QStringLiteral("\nUčitavanje XSD datoteke ") + missing +
                QStringLiteral(" nije uspjelo!\nVALIDACIJA DATOTEKE NIJE USPJELA!\n"));
}

TEST(ShellHelpers, XmlEntitiesAreNotExpanded) {
  TestContext tc;
  const QString xsd = tc.path(QStringLiteral("racun.xsd"));
  writeFile(xsd, kXsd);
  const QString secret = tc.path(QStringLiteral("secret.txt"));
  writeFile(secret, "TAJNA");
  const QString xml = tc.path(QStringLiteral("ent.xml"));
  writeFile(
      xml,
      QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE Racun [<!ENTITY x SYSTEM \"") +
          QFile::encodeName(secret) +
          "\">]>\n<Racun xmlns=\"urn:korvena:test\"><Broj>&x;</Broj><Kupac>X</Kupac></Racun>\n");
  sy_util::ValidirajXml(xml, xsd);
  ASSERT_EQ(tc.messages.size(), 1u);
  EXPECT_FALSE(tc.messages[0].prompt.contains(QStringLiteral("TAJNA")))
      << tc.messages[0].prompt.toStdString();
}

TEST(ShellHelpers, ProcesPokrenutFindsRunningPrograms) {
  EXPECT_TRUE(
      sy_util::ProcesPokrenut(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
  EXPECT_FALSE(sy_util::ProcesPokrenut(QStringLiteral("nema-takvog-programa-xyz")));
  EXPECT_FALSE(sy_util::VerzijaWindowsa().isEmpty());
}
