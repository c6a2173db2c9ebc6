/*
 * Turns an expression's text into a tree of Nodes and computes a value from that tree against a
 * job. Parser reads one token ahead and descends through one method per precedence level, from or
 * down to single values; a failure at any depth unwinds to run, with the message left in error.
 * Expression owns the finished tree, and eval walks it recursively, handing operators to compare
 * and arithmetic. Names stay text in the tree and are looked up in the job at each evaluation, so
 * eval has to check again that they exist.
 */
#include "Expression.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "Functions.h"

namespace kiv::report {

// The kind decides which members count: constant for Constant, name for Name, and args for the
// others, with one operand for Unary, two for Binary and the written arguments for Call. A new
// node is a Constant until a parser method changes it.
struct Node {
  enum class Kind { Constant, Name, Unary, Binary, Call };
  Kind kind = Kind::Constant;
  Value constant;
  std::string name;  // name, operator or function
  // Points into the static table of Functions.cpp, so it is not owned and stays valid while the
  // program runs.
  const Function* function = nullptr;
  std::vector<std::unique_ptr<Node>> args;
};

namespace {

struct Token {
  enum class Kind { End, Number, Text, Name, Operator };
  Kind kind = Kind::End;
  std::string text;
  // Byte offset in the text, counted from 0; fail adds 1 for the message.
  size_t at = 0;
};

// Bytes from 0x80 up count as letters, which lets UTF-8 umlauts stand in names without decoding
// them.
bool nameStart(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
// A point may follow the first byte, so a dotted name stays one token.
bool namePart(unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c >= 0x80; }

class Parser {
 public:
  // Keeps references to text and defs, so both must outlive the parser; Expression::parse uses it
  // within a single call.
  Parser(const std::string& text, const JobDefinitions& defs, bool fields) : text_(text), defs_(defs), fields_(fields) {}

  std::unique_ptr<Node> run() {
    try {
      // The parse methods expect token_ to be loaded already, so the first token is read before
      // any of them runs.
      advance();
      return parseAll();
    } catch (const Failed&) {
      return nullptr;
    }
  }

  std::string error;

 private:
  // Carries no message, because fail stores it in error before throwing.
  struct Failed {};

  std::unique_ptr<Node> parseAll() {
    auto node = parseOr();
    // Without this check trailing input would be dropped and "1 2" would parse as 1. Here it fails
    // at position 3.
    if (token_.kind != Token::Kind::End) fail("unerwartetes \"" + token_.text + "\"");
    return node;
  }

  // Being noreturn, it can end parsePrimary without a value to return.
  [[noreturn]] void fail(const std::string& why) {
    if (error.empty()) error = why + " an Stelle " + std::to_string(token_.at + 1);
    throw Failed{};
  }

  // Loads the token at pos_ into token_ and moves pos_ behind it. At the end of the text it yields
  // End however often it is called.
  void advance() {
    size_t i = pos_;
    while (i < text_.size() && (text_[i] == ' ' || text_[i] == '\t')) ++i;
    // The position is set before anything below can fail, so an unclosed text in 1 + "ab is
    // reported at 5, where its quote stands.
    token_ = Token{Token::Kind::End, "", i};
    if (i >= text_.size()) {
      pos_ = i;
      return;
    }
    unsigned char c = static_cast<unsigned char>(text_[i]);
    // A leading point starts a number only if a digit follows; .5 is a number, a lone point an
    // unknown character.
    if (std::isdigit(c) || (c == '.' && i + 1 < text_.size() && std::isdigit(static_cast<unsigned char>(text_[i + 1])))) {
      size_t j = i;
      while (j < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[j])) || text_[j] == '.')) ++j;
      token_ = Token{Token::Kind::Number, text_.substr(i, j - i), i};
      pos_ = j;
    } else if (c == '"') {
      // There is no escape character: a text ends at the next quote and cannot contain one.
      size_t close = text_.find('"', i + 1);
      if (close == std::string::npos) {
        pos_ = i;
        fail("ein Text in Anführungszeichen ist nicht geschlossen");
      }
      token_ = Token{Token::Kind::Text, text_.substr(i + 1, close - i - 1), i};
      pos_ = close + 1;
    } else if (nameStart(c)) {
      size_t j = i;
      while (j < text_.size() && namePart(static_cast<unsigned char>(text_[j]))) ++j;
      // One closing $ belongs to the name, as in Left$.
      if (j < text_.size() && text_[j] == '$') ++j;
      token_ = Token{Token::Kind::Name, text_.substr(i, j - i), i};
      pos_ = j;
    } else {
      // Tried before the single characters, or <= would arrive as < and =. At the last byte
      // compare sees only one character and does not match.
      static const char* const two[] = {"<>", "<=", ">="};
      for (const char* op : two)
        if (text_.compare(i, 2, op) == 0) {
          token_ = Token{Token::Kind::Operator, op, i};
          pos_ = i + 2;
          return;
        }
      if (std::string("+-*/=<>(),").find(static_cast<char>(c)) == std::string::npos) {
        pos_ = i;
        fail(std::string("unbekanntes Zeichen \"") + static_cast<char>(c) + "\"");
      }
      token_ = Token{Token::Kind::Operator, std::string(1, static_cast<char>(c)), i};
      pos_ = i + 1;
    }
  }

  bool isOperator(const char* op) const { return token_.kind == Token::Kind::Operator && token_.text == op; }
  bool isWord(const char* word) const { return token_.kind == Token::Kind::Name && sameName(token_.text, word); }

  void expect(const char* op) {
    if (!isOperator(op)) fail(std::string("\"") + op + "\" erwartet");
    advance();
  }

  static std::unique_ptr<Node> binary(std::string op, std::unique_ptr<Node> a, std::unique_ptr<Node> b) {
    auto n = std::make_unique<Node>();
    n->kind = Node::Kind::Binary;
    n->name = std::move(op);
    n->args.push_back(std::move(a));
    n->args.push_back(std::move(b));
    return n;
  }

  // Binds loosest, so a or b and c groups as a or (b and c).
  std::unique_ptr<Node> parseOr() {
    auto left = parseAnd();
    while (isWord("or")) {
      advance();
      left = binary("or", std::move(left), parseAnd());
    }
    return left;
  }

  std::unique_ptr<Node> parseAnd() {
    auto left = parseNot();
    while (isWord("and")) {
      advance();
      left = binary("and", std::move(left), parseNot());
    }
    return left;
  }

  // Ranks below the comparisons, so not a = b negates the whole comparison.
  std::unique_ptr<Node> parseNot() {
    if (!isWord("not")) return parseComparison();
    advance();
    auto n = std::make_unique<Node>();
    n->kind = Node::Kind::Unary;
    n->name = "not";
    n->args.push_back(parseNot());
    return n;
  }

  // Takes at most one comparison: in a < b < c the second < is left over and refused by the
  // caller. The order of the list does not matter, since isOperator compares the whole token.
  std::unique_ptr<Node> parseComparison() {
    auto left = parseSum();
    for (const char* op : {"=", "<>", "<", "<=", ">", ">="})
      if (isOperator(op)) {
        std::string o = token_.text;
        advance();
        return binary(o, std::move(left), parseSum());
      }
    return left;
  }

  // The loop groups from the left: 10 - 3 - 2 becomes (10 - 3) - 2, which is 5.
  std::unique_ptr<Node> parseSum() {
    auto left = parseProduct();
    while (isOperator("+") || isOperator("-")) {
      std::string op = token_.text;
      advance();
      left = binary(op, std::move(left), parseProduct());
    }
    return left;
  }

  std::unique_ptr<Node> parseProduct() {
    auto left = parseUnary();
    while (isOperator("*") || isOperator("/")) {
      std::string op = token_.text;
      advance();
      left = binary(op, std::move(left), parseUnary());
    }
    return left;
  }

  // The sign binds tighter than * and /, and the recursion accepts repeated signs, so --5 is 5.
  std::unique_ptr<Node> parseUnary() {
    if (!isOperator("-")) return parsePrimary();
    advance();
    auto n = std::make_unique<Node>();
    n->kind = Node::Kind::Unary;
    n->name = "-";
    n->args.push_back(parseUnary());
    return n;
  }

  std::unique_ptr<Node> parsePrimary() {
    auto n = std::make_unique<Node>();
    switch (token_.kind) {
      case Token::Kind::Number: {
        char* end = nullptr;
        double v = std::strtod(token_.text.c_str(), &end);
        // The tokenizer takes any run of digits and points, so 1.2.3 arrives as one token; strtod
        // stops at its second point and the rest shows here.
        if (*end) fail("\"" + token_.text + "\" ist keine Zahl");
        n->constant = Value::ofNumber(v);
        advance();
        return n;
      }
      case Token::Kind::Text:
        n->constant = Value::ofText(token_.text);
        advance();
        return n;
      case Token::Kind::Operator:
        // Any other operator cannot begin a value and leaves the switch for the fail below.
        if (!isOperator("(")) break;
        advance();
        n = parseOr();
        expect(")");
        return n;
      case Token::Kind::Name:
        return parseName();
      case Token::Kind::End:
        fail("der Ausdruck endet zu früh");
    }
    fail("unerwartetes \"" + token_.text + "\"");
  }

  // Resolves a name in a fixed order: True and False, then a variable or a permitted field, then a
  // function. An opening parenthesis skips the definitions, so with a variable called Day, Day
  // alone is the variable and Day(...) the function.
  std::unique_ptr<Node> parseName() {
    auto n = std::make_unique<Node>();
    std::string name = token_.text;
    size_t at = token_.at;
    advance();
    if (sameName(name, "True") || sameName(name, "False")) {
      n->constant = Value::ofBoolean(sameName(name, "True"));
      return n;
    }
    bool call = isOperator("(");
    if (!call && (defs_.variable(name) || (fields_ && defs_.field(name)))) {
      n->kind = Node::Kind::Name;
      n->name = name;
      return n;
    }
    const Function* f = findFunction(name);
    if (!f) {
      // advance has already loaded the token after the name, so the name's own position is put
      // back for the message.
      token_.at = at;
      fail(call ? "unbekannte Funktion \"" + name + "\"" : "unbekannter Name \"" + name + "\"");
    }
    n->kind = Node::Kind::Call;
    n->function = f;
    n->name = name;
    // A function that needs no arguments may be written without parentheses, as in Today.
    if (call) {
      advance();
      if (!isOperator(")")) {
        n->args.push_back(parseOr());
        while (isOperator(",")) {
          advance();
          n->args.push_back(parseOr());
        }
      }
      expect(")");
    }
    // Checked while parsing, so that eval and the functions can index required arguments without
    // testing the count.
    int count = static_cast<int>(n->args.size());
    if (count < f->minArgs || count > f->maxArgs) {
      token_.at = at;
      fail("\"" + name + "\" nimmt " +
           (f->minArgs == f->maxArgs ? std::to_string(f->minArgs)
                                     : std::to_string(f->minArgs) + " bis " + std::to_string(f->maxArgs)) +
           " Werte");
    }
    return n;
  }

  const std::string& text_;
  const JobDefinitions& defs_;
  bool fields_;
  size_t pos_ = 0;
  Token token_;
};

const char* kindName(Value::Kind k) {
  switch (k) {
    case Value::Kind::Number: return "Zahl";
    case Value::Kind::Text: return "Text";
    case Value::Kind::Date: return "Datum";
    case Value::Kind::Boolean: return "Wahrheitswert";
  }
  return "";
}

// Both values must be of the same kind; nothing is converted. Each case reduces to a negative,
// zero or positive c, from which one line serves all six operators.
bool compare(const std::string& op, const Value& a, const Value& b, bool& out, std::string& error) {
  if (a.kind != b.kind) {
    error = std::string("ein ") + kindName(a.kind) + " lässt sich nicht mit einem " + kindName(b.kind) + " vergleichen";
    return false;
  }
  int c = 0;
  switch (a.kind) {
    case Value::Kind::Number: c = a.number < b.number ? -1 : a.number > b.number; break;
    // Compares bytes, so capitals come before small letters and UTF-8 umlauts after z.
    case Value::Kind::Text: c = a.text.compare(b.text) < 0 ? -1 : a.text.compare(b.text) > 0; break;
    case Value::Kind::Boolean: c = static_cast<int>(a.flag) - static_cast<int>(b.flag); break;
    // With a empty and b set, c is 0 - 1 = -1; two empty dates give 0 and are equal.
    case Value::Kind::Date:
      // No date lies before every date.
      if (a.noDate || b.noDate) c = static_cast<int>(b.noDate) - static_cast<int>(a.noDate);
      else c = a.number < b.number ? -1 : a.number > b.number;
      break;
  }
  out = op == "=" ? c == 0 : op == "<>" ? c != 0 : op == "<" ? c < 0 : op == "<=" ? c <= 0 : op == ">" ? c > 0 : c >= 0;
  return true;
}

// Refuses every pair of kinds not handled here, such as text + number or number + date; only date
// + number works, in that order.
bool arithmetic(const std::string& op, const Value& a, const Value& b, Value& out, std::string& error) {
  using K = Value::Kind;
  if (op == "+" && a.kind == K::Text && b.kind == K::Text) {
    out = Value::ofText(a.text + b.text);
    return true;
  }
  if (a.kind == K::Number && b.kind == K::Number) {
    // Reported as an error, since the floating-point division would otherwise carry on with
    // infinity or NaN.
    if (op == "/" && b.number == 0) {
      error = "Division durch 0";
      return false;
    }
    double r = op == "+" ? a.number + b.number : op == "-" ? a.number - b.number
               : op == "*" ? a.number * b.number : a.number / b.number;
    out = Value::ofNumber(r);
    return true;
  }
  // Days added to or taken from a date, and the days between two dates.
  if (a.kind == K::Date && !a.noDate && b.kind == K::Number && (op == "+" || op == "-")) {
    // Only whole days count, cut towards zero: adding 1.9 moves the date by 1 day, adding -1.9 by
    // -1.
    out = Value::ofDay(op == "+" ? a.number + std::trunc(b.number) : a.number - std::trunc(b.number));
    return true;
  }
  if (a.kind == K::Date && b.kind == K::Date && !a.noDate && !b.noDate && op == "-") {
    out = Value::ofNumber(a.number - b.number);
    return true;
  }
  error = std::string("\"") + op + "\" passt nicht zu " + kindName(a.kind) + " und " + kindName(b.kind);
  return false;
}

// Each level hands a failure straight up, so the first one ends the evaluation and its message
// survives.
bool eval(const Node& n, const Job& job, bool fields, Value& out, std::string& error) {
  switch (n.kind) {
    case Node::Kind::Constant:
      out = n.constant;
      return true;
    case Node::Kind::Name: {
      // Where fields count (a table line), a name that is both is the field: the row's value.
      const Definition* d = fields ? job.definitions.field(n.name) : nullptr;
      if (!d) d = job.definitions.variable(n.name);
      // The name existed when the expression was parsed, but the job's definitions may have
      // changed since.
      if (!d) {
        error = "der Name \"" + n.name + "\" ist nicht mehr definiert";
        return false;
      }
      out = valueOf(*d);
      return true;
    }
    case Node::Kind::Unary: {
      Value v;
      if (!eval(*n.args[0], job, fields, v, error)) return false;
      if (n.name == "not" && v.kind == Value::Kind::Boolean) {
        out = Value::ofBoolean(!v.flag);
        return true;
      }
      if (n.name == "-" && v.kind == Value::Kind::Number) {
        out = Value::ofNumber(-v.number);
        return true;
      }
      error = "\"" + n.name + "\" passt nicht zu " + kindName(v.kind);
      return false;
    }
    case Node::Kind::Binary: {
      Value a, b;
      if (!eval(*n.args[0], job, fields, a, error)) return false;
      if (n.name == "and" || n.name == "or") {
        // The right side's kind is checked only if it is evaluated: False and 5 yields False,
        // while True and 5 is an error.
        if (a.kind != Value::Kind::Boolean) {
          error = "\"" + n.name + "\" verlangt Wahrheitswerte";
          return false;
        }
        // The right side is not needed once the left decides.
        if (n.name == "and" ? !a.flag : a.flag) {
          out = a;
          return true;
        }
        if (!eval(*n.args[1], job, fields, b, error)) return false;
        if (b.kind != Value::Kind::Boolean) {
          error = "\"" + n.name + "\" verlangt Wahrheitswerte";
          return false;
        }
        out = b;
        return true;
      }
      if (!eval(*n.args[1], job, fields, b, error)) return false;
      if (n.name == "+" || n.name == "-" || n.name == "*" || n.name == "/") return arithmetic(n.name, a, b, out, error);
      bool r;
      if (!compare(n.name, a, b, r, error)) return false;
      out = Value::ofBoolean(r);
      return true;
    }
    case Node::Kind::Call: {
      // Cond evaluates only the branch it takes.
      if (n.function->lazy) {
        // A lazy function has a null call pointer in the table, so this branch must return on
        // every path. With two arguments and a false condition the result is an empty text.
        Value c;
        if (!eval(*n.args[0], job, fields, c, error)) return false;
        if (c.kind != Value::Kind::Boolean) {
          error = "\"" + n.name + "\" verlangt als ersten Wert einen Wahrheitswert";
          return false;
        }
        if (c.flag) return eval(*n.args[1], job, fields, out, error);
        if (n.args.size() > 2) return eval(*n.args[2], job, fields, out, error);
        out = Value::ofText("");
        return true;
      }
      std::vector<Value> values(n.args.size());
      for (size_t i = 0; i < n.args.size(); ++i)
        if (!eval(*n.args[i], job, fields, values[i], error)) return false;
      if (!n.function->call(job, values, out, error)) {
        // Prefixes the name as the expression spells it, so the message tells which call failed.
        error = "\"" + n.name + "\": " + error;
        return false;
      }
      return true;
    }
  }
  return false;
}

}  // namespace

// Contents are kept as text and converted on each call. atof takes no notice of the job's decimal
// character and gives 0 when the contents do not start with a number.
Value valueOf(const Definition& d) {
  switch (d.type) {
    // A column the print leaves empty (beside a long text going on) shows nothing.
    case LL_NUMERIC: return d.contents.empty() ? Value::blankNumber() : Value::ofNumber(std::atof(d.contents.c_str()));
    case LL_DATE: return dateFromText(d.contents);
    case LL_BOOLEAN:
      return Value::ofBoolean(d.contents == "1" || sameName(d.contents, "True") || sameName(d.contents, "T"));
    default: return Value::ofText(d.contents);
  }
}

Expression::Expression(std::unique_ptr<Node> root, bool fields) : root_(std::move(root)), fields_(fields) {}
// Defined here because destroying root_ needs the complete Node, which the header only declares.
Expression::~Expression() = default;

std::unique_ptr<Expression> Expression::parse(const std::string& text, const JobDefinitions& defs, bool fields,
                                              std::string& error) {
  Parser parser(text, defs, fields);
  std::unique_ptr<Node> root = parser.run();
  if (!root) {
    error = parser.error;
    return nullptr;
  }
  // make_unique cannot reach the private constructor.
  return std::unique_ptr<Expression>(new Expression(std::move(root), fields));
}

bool Expression::evaluate(const Job& job, Value& out, std::string& error) const {
  return eval(*root_, job, fields_, out, error);
}

}  // namespace kiv::report
