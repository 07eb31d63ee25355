// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/PluralForms.h"

#include <cctype>
#include <string>
#include <vector>

namespace platform {

// A node of the rule: a number, n, or an operator over its children.
struct PluralForms::Node {
    enum class Op { Number, N, Not, Mul, Div, Mod, Add, Sub, Lt, Gt, Le, Ge, Eq, Ne, And, Or, If };
    Op op = Op::Number;
    unsigned long value = 0;
    std::vector<std::unique_ptr<Node>> kids;

    // Walks the tree from this node down. All arithmetic is unsigned long, so n - 2 at n = 1 wraps
    // to a huge value instead of going negative. A child is evaluated only when k() is called,
    // which lets And, Or and If skip the side they don't need, as in C. The child indexes rely on
    // Make() having checked that each operator got its operands.
    unsigned long Eval(unsigned long n) const {
        auto k = [&](size_t i) { return kids[i]->Eval(n); };
        switch (op) {
            case Op::Number:
                return value;
            case Op::N:
                return n;
            case Op::Not:
                return k(0) == 0 ? 1 : 0;
            case Op::Mul:
                return k(0) * k(1);
            // A rule that divides by zero chooses the first form rather
            // than ending the game.
            case Op::Div: {
                const unsigned long d = k(1);
                return d == 0 ? 0 : k(0) / d;
            }
            case Op::Mod: {
                const unsigned long d = k(1);
                return d == 0 ? 0 : k(0) % d;
            }
            case Op::Add:
                return k(0) + k(1);
            case Op::Sub:
                return k(0) - k(1);
            case Op::Lt:
                return k(0) < k(1) ? 1 : 0;
            case Op::Gt:
                return k(0) > k(1) ? 1 : 0;
            case Op::Le:
                return k(0) <= k(1) ? 1 : 0;
            case Op::Ge:
                return k(0) >= k(1) ? 1 : 0;
            case Op::Eq:
                return k(0) == k(1) ? 1 : 0;
            case Op::Ne:
                return k(0) != k(1) ? 1 : 0;
            case Op::And:
                return k(0) != 0 && k(1) != 0 ? 1 : 0;
            case Op::Or:
                return k(0) != 0 || k(1) != 0 ? 1 : 0;
            case Op::If:
                return k(0) != 0 ? k(1) : k(2);
        }
        return 0;
    }
};

namespace {

using Node = PluralForms::Node;
using Op = Node::Op;

// Recursive descent over C's precedence: ?: || && == != < > <= >= + - * / % !
class Parser {
  public:
    // Only the view is kept, so the text must outlive the parser.
    explicit Parser(std::string_view text) : _text(text) {}

    // Accepts one expression with at most one closing ';'. Anything left over makes the result
    // null, so "n != 1; x" is refused rather than half read.
    std::unique_ptr<Node> Whole() {
        std::unique_ptr<Node> node = Ternary();
        Skip();
        if (node && _at < _text.size() && _text[_at] == ';') {
            ++_at;
        }
        Skip();
        return node && _at == _text.size() ? std::move(node) : nullptr;
    }

  private:
    std::string_view _text;
    size_t _at = 0;
    // Shared by Ternary() and the '!' case of Unary(). The outermost expression counts as one, so
    // 63 nested parentheses pass and 64 fail. The early null returns leave it raised, which does
    // no harm because one null node fails the whole parse.
    int _depth = 0;

    void Skip() {
        while (_at < _text.size() && std::isspace(static_cast<unsigned char>(_text[_at])) != 0) {
            ++_at;
        }
    }
    // Leading white space is consumed even when the token is absent; otherwise the position moves
    // only on a match, so callers can try one token after another.
    bool Take(std::string_view token) {
        Skip();
        if (_text.substr(_at, token.size()) == token) {
            // "<" must not swallow the start of "<=", nor "!" of "!=".
            if (token.size() == 1 && _at + 1 < _text.size() && _text[_at + 1] == '=' &&
                (token == "<" || token == ">" || token == "!" || token == "=")) {
                return false;
            }
            _at += token.size();
            return true;
        }
        return false;
    }
    static std::unique_ptr<Node> Make(Op op, std::unique_ptr<Node> a, std::unique_ptr<Node> b = {},
                                      std::unique_ptr<Node> c = {}) {
        // A missing operand gives a null node, so a failure deep in the text travels up to Whole()
        // without a check at each step. Not takes one child, If three and the others two.
        if (!a || (op != Op::Not && !b) || (op == Op::If && !c)) {
            return nullptr;
        }
        auto node = std::make_unique<Node>();
        node->op = op;
        node->kids.push_back(std::move(a));
        if (b) {
            node->kids.push_back(std::move(b));
        }
        if (c) {
            node->kids.push_back(std::move(c));
        }
        return node;
    }

    std::unique_ptr<Node> Ternary() {
        // Deep nesting is a broken header, not a rule: stop before the stack does.
        if (++_depth > 64) {
            return nullptr;
        }
        std::unique_ptr<Node> cond = Binary(0);
        if (cond && Take("?")) {
            std::unique_ptr<Node> yes = Ternary();
            if (!Take(":")) {
                return nullptr;
            }
            // Parsing the last branch with Ternary() groups chains to the right: "n==1 ? 0 : n==2
            // ? 1 : 2" reads as n==1 ? 0 : (n==2 ? 1 : 2).
            std::unique_ptr<Node> no = Ternary();
            cond = Make(Op::If, std::move(cond), std::move(yes), std::move(no));
        }
        --_depth;
        return cond;
    }

    struct Level {
        std::vector<std::pair<std::string_view, Op>> ops;
    };
    // The rows run from loosest to tightest binding, and a row's index is the level Binary() works
    // at, so moving a row changes the precedence.
    static const std::vector<Level>& Levels() {
        static const std::vector<Level> levels = {
            {{{"||", Op::Or}}},
            {{{"&&", Op::And}}},
            {{{"==", Op::Eq}, {"!=", Op::Ne}}},
            {{{"<=", Op::Le}, {">=", Op::Ge}, {"<", Op::Lt}, {">", Op::Gt}}},
            {{{"+", Op::Add}, {"-", Op::Sub}}},
            {{{"*", Op::Mul}, {"/", Op::Div}, {"%", Op::Mod}}},
        };
        return levels;
    }

    // Reads an operand from the next tighter level, then folds each operator of this level onto
    // what stands to its left, so "n-1-1" becomes (n-1)-1. Past the last row it hands over to
    // Unary().
    std::unique_ptr<Node> Binary(size_t level) {
        if (level == Levels().size()) {
            return Unary();
        }
        std::unique_ptr<Node> left = Binary(level + 1);
        while (left) {
            bool found = false;
            for (const auto& [token, op] : Levels()[level].ops) {
                if (Take(token)) {
                    left = Make(op, std::move(left), Binary(level + 1));
                    found = true;
                    break;
                }
            }
            if (!found) {
                break;
            }
        }
        return left;
    }

    // Reads the tightest parts: '!', a parenthesis, n or a number. A parenthesis starts again at
    // Ternary(), so it may hold any operator. '!' takes only the next such part, so "!n%10" means
    // (!n)%10. There is no sign, and "-1" is refused.
    std::unique_ptr<Node> Unary() {
        if (Take("!")) {
            if (++_depth > 64) {
                return nullptr;
            }
            std::unique_ptr<Node> node = Make(Op::Not, Unary());
            --_depth;
            return node;
        }
        if (Take("(")) {
            std::unique_ptr<Node> inner = Ternary();
            return Take(")") ? std::move(inner) : nullptr;
        }
        Skip();
        if (_at < _text.size() && _text[_at] == 'n') {
            ++_at;
            auto node = std::make_unique<Node>();
            node->op = Op::N;
            return node;
        }
        if (_at < _text.size() && std::isdigit(static_cast<unsigned char>(_text[_at])) != 0) {
            auto node = std::make_unique<Node>();
            // The bound is tested before each digit, which keeps the value below 1000000000 and
            // within a 32-bit unsigned long. From "1234567890" the last 0 stays unread, and that
            // leftover digit fails the parse.
            while (_at < _text.size() &&
                   std::isdigit(static_cast<unsigned char>(_text[_at])) != 0 &&
                   node->value < 100000000UL) {
                node->value = node->value * 10 + static_cast<unsigned long>(_text[_at] - '0');
                ++_at;
            }
            return node;
        }
        return nullptr;
    }
};

// The text after `key=` up to the next ';' (or the end).
std::string_view ValueOf(std::string_view header, std::string_view key, bool toEnd) {
    // The search for "plural=" cannot stop inside "nplurals=", where an 's' stands before the '='.
    const size_t at = header.find(key);
    if (at == std::string_view::npos) {
        return {};
    }
    std::string_view rest = header.substr(at + key.size());
    // The rule is read to the end of its line because Whole() deals with the ';' itself; the count
    // has to stop there.
    const size_t end = toEnd ? rest.find('\n') : rest.find(';');
    return end == std::string_view::npos ? rest : rest.substr(0, end);
}

}  // namespace

PluralForms::PluralForms() {
    _rule = Parser("n != 1").Whole();
}
PluralForms::~PluralForms() = default;
PluralForms::PluralForms(PluralForms&&) noexcept = default;
PluralForms& PluralForms::operator=(PluralForms&&) noexcept = default;

// Both parts must be readable before a result is built. A missing count leaves forms at 0 and is
// refused, and so is a space within it, as in "nplurals= 3".
std::optional<PluralForms> PluralForms::Parse(std::string_view header) {
    const std::string_view count = ValueOf(header, "nplurals=", false);
    int forms = 0;
    for (char c : count) {
        // Testing the size before multiplying keeps the int from overflowing; the largest count
        // that gets through is 1009.
        if (std::isdigit(static_cast<unsigned char>(c)) == 0 || forms > 100) {
            return std::nullopt;
        }
        forms = forms * 10 + (c - '0');
    }
    if (forms < 1) {
        return std::nullopt;
    }
    std::unique_ptr<Node> rule = Parser(ValueOf(header, "plural=", true)).Whole();
    if (!rule) {
        return std::nullopt;
    }
    PluralForms result;
    result._count = forms;
    result._rule = std::move(rule);
    return result;
}

int PluralForms::FormFor(unsigned long n) const {
    // The rule is null only after the object has been moved from; the English choice then stands
    // in.
    const unsigned long form = _rule ? _rule->Eval(n) : (n == 1 ? 0 : 1);
    // A rule may answer a form the catalogue lacks: with two forms and the rule "n", 5 falls back
    // to form 0. Wrapped negative results are caught here too.
    return form < static_cast<unsigned long>(_count) ? static_cast<int>(form) : 0;
}

}  // namespace platform
