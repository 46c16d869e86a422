#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class DbConnection;
class Recordset;

// The web attributes of articles: an attribute (DWAT) with up to two parent attributes, its
// values (DWAP), each hanging under one value of each parent, and the values an article has
// per attribute (DWAA), codes and names joined by "|".
namespace web_attributes {

struct Attribute {
  bool found = false;
  QString code, name;
  bool parent1 = false, parent2 = false;
  QString parentAttribute1, parentAttribute2;
};

struct Value {
  QString term, name;
  QString parentAttribute1, parentTerm1, parentAttribute2, parentTerm2;
};

Attribute ReadAttribute(DbConnection& conn, const QString& code);
// Whether the attribute has a value of the code (an empty code is none).
bool ValueExists(DbConnection& conn, const QString& attribute, const QString& term);
// The name of a value of an attribute; empty when there is none.
QString ValueName(DbConnection& conn, const QString& attribute, const QString& term);
// A parent criterion: the parent attribute and the value the rows must hang under.
struct Under {
  QString attribute, term;
};
// The values of an attribute by name, then code; narrowed to those under the parent values
// given (an empty parent value narrows nothing).
QList<Value> Values(DbConnection& conn, const QString& attribute, const Under& first = {},
                    const Under& second = {});

// The codes of a joined list.
QStringList SplitTerms(const QString& joined);

// One DWAA row's joined codes and names.
struct Joined {
  QString terms, names;
};
// The chosen values (in the order given) joined into as many rows as 250 characters of codes
// allow; always at least one row (empty when nothing is chosen). Names are cut at 250.
QList<Joined> Join(const QList<Value>& chosen);

// The message that refuses a choice: with a parent, every chosen value must name its parent
// value. Empty when the choice passes.
QString CheckParents(const Attribute& a, const QList<Value>& chosen);

// Writes the choice into the article's working rows (DWAA fields): the current row is
// overwritten (edit) or a row appended (add), then further rows appended as Join gives them.
bool WriteRows(Recordset& rows, bool adding, const QString& article, const Attribute& a,
               const QList<Value>& chosen, QString* error);

// The code proposed for a new value: the one after the attribute's last code in text order
// ("1" when it has none).
QString ProposedTerm(DbConnection& conn, const QString& attribute);
// The web slug of a value: the attribute's and the value's names without Croatian letters
// (and their seven-bit forms), blanks as dashes, lower case, joined by "-".
QString Slug(const QString& attributeName, const QString& valueName);
// Whether another value (of another code) already has the slug.
bool SlugTaken(DbConnection& conn, const QString& slug, const QString& term);

// The article rows of the attribute holding the value take its new name at the value's
// positions, and their articles a new stamp so the web shop sees them changed. Inside the
// caller's transaction. False with the reason on failure.
bool RenameInArticles(DbConnection& conn, const QString& attribute, const QString& term,
                      const QString& name, QString* error);

// One row of the view of an article's stored attributes, with the rows under it. termId is
// the attribute's code (the producer's in the producer view).
struct Node {
  QString termId, text;
  QList<Node> children;
};
// Each attribute of the article's stored rows (by code) with the names of its values, in
// the order of the codes; rows of one attribute continued past 250 characters make one.
QList<Node> AttributeView(DbConnection& conn, const QString& article);

// Producer ("1"), series ("2") and model ("3"): the chains of the article's values, each
// taken from the parents of its lowest value, by producer, series and model code.
struct ChainView {
  QList<Node> producers;
  // Every model names its producer and series, every series its producer.
  bool complete = true;
};
ChainView ProducerView(DbConnection& conn, const QString& article);

}  // namespace web_attributes
