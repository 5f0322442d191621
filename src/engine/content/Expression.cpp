/*
 * Evaluates arithmetic and logic in content texts while reading them, without building a tree
 * first. Evaluate runs a Reader over a whole expression, and Interpolate runs one over a text with
 * "$" parts in it. Each precedence level is a method that calls the next tighter one, down to
 * BareFactor, which handles signs, brackets, parameters, functions and numbers. Parameters are
 * looked up in the Scope and read through their own Field, which may come back here with another
 * expression. Problems end in a ContentError raised through the Field that was passed in or the
 * parameter's own.
 */
#include "engine/content/Expression.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/content/Field.h"
#include "engine/math/Random.h"

namespace Pellmire {
namespace {

// Bounds checked values so that whole numbers stay exact in a float and fit an int, which
// Field::Integer relies on.
constexpr double LargestNumber = 1e6;
constexpr int MaxNesting = 32;

// The cast is needed because isalpha is undefined for negative char values, such as bytes of UTF-8
// text.
bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsWordPart(char c) {
    return IsLetter(c) || IsDigit(c);
}

// Serves one call: it refers to the caller's text, scope and field, and its position moves forward
// without backtracking. After a failure it is abandoned, so nesting_ need not be restored then.
class Reader {
public:
    Reader(std::string_view text, const Scope& scope, const Field& place) : text_(text), scope_(scope), place_(place) {}

    // Anything left over after a complete expression is an error, so "2 3" fails at the 3.
    float Whole() {
        const double value = Either();
        if (Peek() != '\0') Fail();
        return Checked(value);
    }

    std::string Interpolated() {
        std::string result;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '$' && Here() == '(') {
                // Factor starts at the bracket and stops after its partner, so the text that
                // follows is copied as it is. With $i at 2, "box$($i + 1)" becomes "box3".
                result += Written(Checked(Factor()));
            } else if (c == '$' && IsLetter(Here())) {
                // A name runs as far as letters, digits and underscores do, so "$i_a" asks for
                // "i_a". Repeat counters are tried first and hide parameters called i or j.
                const std::string_view name = Word();
                const std::optional<int> copy = scope_.FindCopy(name);
                result += copy ? std::to_string(*copy) : Parameter(name).Text();
            } else {
                result += c;
            }
        }
        return result;
    }

private:
    // to_chars gives the shortest text that reads back as the same float, 0.1 and not 0.100000001,
    // whatever the locale.
    static std::string Written(float number) {
        std::array<char, 32> digits{};
        return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr};
    }

    // Gives '\0' at the end of the text, which matches no operator, digit or letter, so callers
    // need no bounds check.
    char Here() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    char Peek() {
        while (Here() == ' ') ++at_;
        return Here();
    }

    // Skips spaces even when the character does not match, so BareFactor can use Here after its
    // failed attempts.
    bool Take(char c) {
        if (Peek() != c) return false;
        ++at_;
        return true;
    }

    /// A word such as "and", when it is not the start of a longer one.
    bool TakeWord(std::string_view word) {
        Peek();
        const std::size_t end = at_ + word.size();
        if (text_.substr(at_, word.size()) != word || (end < text_.size() && IsWordPart(text_[end]))) return false;
        at_ = end;
        return true;
    }

    std::string_view Word() {
        const std::size_t start = at_;
        while (IsWordPart(Here())) ++at_;
        return text_.substr(start, at_ - start);
    }

    const Field& Parameter(std::string_view name) const {
        const Field* parameter = scope_.FindParameter(name);
        if (!parameter) place_.Fail("unknown parameter \"$" + std::string(name) + "\"");
        return *parameter;
    }

    // From the loosest binding to the tightest: or, and, not, comparisons, + -, * / %, then a sign and a factor.
    // Logic and comparisons give 1 or 0; their operands are checked, so that a NaN or 1 / 0 is not silently false.

    double Either() {
        double value = Both();
        while (TakeWord("or")) {
            const bool left = IsTrue(value);
            // The right side is evaluated first on purpose. With `left` in front, || would skip it
            // after a true value and leave its text unread, so that "1 or 0" would fail at the 0.
            // Both follows the same order for &&.
            value = (IsTrue(Both()) || left) ? 1 : 0;
        }
        return value;
    }

    double Both() {
        double value = Negation();
        while (TakeWord("and")) {
            const bool left = IsTrue(value);
            value = (IsTrue(Negation()) && left) ? 1 : 0;
        }
        return value;
    }

    // Binds more loosely than a comparison: "not 1 == 2" negates the whole comparison and gives 1.
    // A row of "not" recurses without passing through Factor, so it counts its own depth.
    double Negation() {
        if (!TakeWord("not")) return Comparison();
        Deeper();
        const double value = IsTrue(Negation()) ? 0 : 1;
        --nesting_;
        return value;
    }

    /// Compares as floats, the precision in which parameters are kept, so that "$x == 0.1" holds for x: 0.1.
    using Comparator = bool (*)(float, float);

    /// One comparison at most: "1 < $x < 3" would read as (1 < $x) < 3, so it asks for "and" instead.
    double Comparison() {
        const double left = Sum();
        const Comparator compare = TakeComparator();
        if (!compare) return left;
        const double right = Sum();
        if (TakeComparator()) Fail("compares more than two things; join the comparisons with \"and\"");
        return compare(Checked(left), Checked(right)) ? 1 : 0;
    }

    Comparator TakeComparator() {
        // The two-character marks come before "<" and ">", or "<=" would be taken as "<" with a
        // stray "=" behind it.
        constexpr std::pair<std::string_view, Comparator> Written[] = {
            {"==", [](float a, float b) { return a == b; }}, {"!=", [](float a, float b) { return a != b; }},
            {"<=", [](float a, float b) { return a <= b; }}, {">=", [](float a, float b) { return a >= b; }},
            {"<", [](float a, float b) { return a < b; }},   {">", [](float a, float b) { return a > b; }}};
        Peek();
        for (const auto& [mark, compare] : Written) {
            if (!text_.substr(at_).starts_with(mark)) continue;
            at_ += mark.size();
            return compare;
        }
        return nullptr;
    }

    bool IsTrue(double value) const { return Checked(value) != 0; }

    double Sum() {
        double value = Product();
        while (true) {
            if (Take('+')) {
                value += Product();
            } else if (Take('-')) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    // Works from left to right, so "8 / 4 / 2" is 1. The result of % takes the sign of its left
    // side: "-1 % 3" is -1. A zero divisor gives an infinity or NaN here, which Checked refuses
    // when it gets one.
    double Product() {
        double value = Factor();
        while (true) {
            if (Take('*')) {
                value *= Factor();
            } else if (Take('/')) {
                value /= Factor();
            } else if (Take('%')) {
                value = std::fmod(value, Factor());
            } else {
                return value;
            }
        }
    }

    // Factor and Negation pair this with a decrement. The recursive paths within an expression run
    // through one of them, so the count bounds the use of the stack.
    void Deeper() {
        if (++nesting_ > MaxNesting) Fail("is nested too deeply");
    }

    double Factor() {
        Deeper();
        const double value = BareFactor();
        --nesting_;
        return value;
    }

    double BareFactor() {
        // The sign covers just the next factor, so "-2 * 3" is (-2) * 3.
        if (Take('-')) return -Factor();
        if (Take('(')) {
            const double value = Either();
            if (!Take(')')) Fail();
            return value;
        }
        if (Take('$')) {
            const std::string_view name = Word();
            // Looked up in the same order as in Interpolated, so a name means the same in a text
            // and in an expression.
            if (const std::optional<int> copy = scope_.FindCopy(name)) return *copy;
            const Field& parameter = Parameter(name);
            // A flag given as true or false counts as 1 or 0, so that "not $lid" reads as it should.
            const std::string* text = parameter.IsScalar() ? &parameter.Source()->Text : nullptr;
            if (text && (*text == "true" || *text == "false")) return *text == "true" ? 1 : 0;
            return parameter.Number();
        }
        return IsLetter(Here()) ? Function(Word()) : Literal();
    }

    // The argument must be in brackets, and Factor consumes both of them. Any other word, such as
    // a colour name where a number is wanted, ends in the general failure.
    double Function(std::string_view name) {
        if (Peek() != '(') Fail();
        const float argument = Checked(Factor());
        if (name == "sin") return OnCircle(argument).y;
        if (name == "cos") return OnCircle(argument).x;
        if (name == "sqrt") return std::sqrt(argument);
        if (name == "abs") return std::abs(argument);
        if (name == "floor") return std::floor(argument);
        // The argument is cut to steps of 1/1024 to seed the generator: 0.5 gives seed 512, while
        // 0.0001 gives 0, the same as noise(0).
        if (name == "noise") return Random(static_cast<std::int64_t>(argument * 1024)).Range(-1.0f, 1.0f);
        Fail();
    }

    /// By hand, because strtod follows the locale and not every target has from_chars for floats.
    double Literal() {
        // Collects the digits as one whole number and divides once at the end, which avoids adding
        // up rounding errors: "2.50" becomes 250 / 100. Either side of the point may be empty, but
        // not both.
        double digits = 0;
        double divisor = 1;
        bool any = false;
        for (; IsDigit(Here()); ++at_, any = true) digits = digits * 10 + (Here() - '0');
        if (Here() == '.') {
            for (++at_; IsDigit(Here()); ++at_, any = true, divisor *= 10) digits = digits * 10 + (Here() - '0');
        }
        if (!any) Fail();
        if (Here() != 'e' && Here() != 'E') return digits / divisor;
        ++at_;
        // Reading the exponent as a factor is what admits a minus sign: "1e-3" is 1 times 10 to
        // the power of -3.
        return digits / divisor * std::pow(10.0, Factor());
    }

    // The negated test also catches NaN. Plain sums and products are not checked on the way, so
    // "2000000 / 4" passes with 500000 although its first number is beyond the limit.
    float Checked(double value) const {
        if (!(std::abs(value) <= LargestNumber)) place_.Fail("\"" + std::string(text_) + "\" is out of range");
        return static_cast<float>(value);
    }

    /// Names the spellings of other languages that an author may reach for.
    [[noreturn]] void Fail() {
        constexpr std::pair<std::string_view, std::string_view> Meant[] = {
            {"&&", "and"}, {"||", "or"}, {"!", "not"}, {"=", "=="}};
        Peek();
        const std::string_view rest = text_.substr(at_);
        // "==" and "!=" are valid here, yet they begin with "=" and "!". Without this test, "== 3"
        // with its left side missing would be answered with advice to write "==".
        const bool compares = rest.starts_with("==") || rest.starts_with("!=");
        for (const auto& [written, meant] : Meant) {
            if (!compares && rest.starts_with(written)) {
                Fail("has \"" + std::string(written) + "\"; write \"" + std::string(meant) + "\"");
            }
        }
        Fail("is not a number");
    }

    [[noreturn]] void Fail(const std::string& problem) const {
        place_.Fail("\"" + std::string(text_) + "\" " + problem);
    }

    std::string_view text_;
    const Scope& scope_;
    const Field& place_;
    std::size_t at_ = 0;
    int nesting_ = 0;
};

}  // namespace

float Evaluate(std::string_view expression, const Scope& scope, const Field& place) {
    return Reader(expression, scope, place).Whole();
}

// A text without "$" would be copied character by character, so it is returned at once.
std::string Interpolate(const std::string& text, const Scope& scope, const Field& place) {
    return text.find('$') == std::string::npos ? text : Reader(text, scope, place).Interpolated();
}

}  // namespace Pellmire
