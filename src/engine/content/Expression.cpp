#include "engine/content/Expression.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/content/Field.h"
#include "engine/math/Random.h"

namespace Pellmire {
namespace {

constexpr double LargestNumber = 1e6;
constexpr int MaxNesting = 32;

bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

class Reader {
public:
    Reader(std::string_view text, const Scope& scope, const Field& place) : text_(text), scope_(scope), place_(place) {}

    float Whole() {
        const double value = Sum();
        if (Peek() != '\0') Fail();
        return Checked(value);
    }

    std::string Interpolated() {
        std::string result;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '$' && Here() == '(') {
                result += Written(Checked(Factor()));
            } else if (c == '$' && IsLetter(Here())) {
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
    static std::string Written(float number) {
        std::array<char, 32> digits{};
        return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr};
    }

    char Here() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    char Peek() {
        while (Here() == ' ') ++at_;
        return Here();
    }

    bool Take(char c) {
        if (Peek() != c) return false;
        ++at_;
        return true;
    }

    std::string_view Word() {
        const std::size_t start = at_;
        while (IsLetter(Here()) || IsDigit(Here())) ++at_;
        return text_.substr(start, at_ - start);
    }

    const Field& Parameter(std::string_view name) const {
        const Field* parameter = scope_.FindParameter(name);
        if (!parameter) place_.Fail("unknown parameter \"$" + std::string(name) + "\"");
        return *parameter;
    }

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

    double Factor() {
        if (++nesting_ > MaxNesting) Fail();
        const double value = BareFactor();
        --nesting_;
        return value;
    }

    double BareFactor() {
        if (Take('-')) return -Factor();
        if (Take('(')) {
            const double value = Sum();
            if (!Take(')')) Fail();
            return value;
        }
        if (Take('$')) {
            const std::string_view name = Word();
            const std::optional<int> copy = scope_.FindCopy(name);
            return copy ? static_cast<float>(*copy) : Parameter(name).Number();
        }
        return IsLetter(Here()) ? Function(Word()) : Literal();
    }

    double Function(std::string_view name) {
        if (Peek() != '(') Fail();
        const float argument = Checked(Factor());
        if (name == "sin") return OnCircle(argument).y;
        if (name == "cos") return OnCircle(argument).x;
        if (name == "sqrt") return std::sqrt(argument);
        if (name == "abs") return std::abs(argument);
        if (name == "floor") return std::floor(argument);
        if (name == "noise") return Random(static_cast<std::int64_t>(argument * 1024)).Range(-1.0f, 1.0f);
        Fail();
    }

    /// By hand, because strtod follows the locale and not every target has from_chars for floats.
    double Literal() {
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
        return digits / divisor * std::pow(10.0, Factor());
    }

    float Checked(double value) const {
        if (!(std::abs(value) <= LargestNumber)) place_.Fail("\"" + std::string(text_) + "\" is out of range");
        return static_cast<float>(value);
    }

    [[noreturn]] void Fail() const { place_.Fail("\"" + std::string(text_) + "\" is not a number"); }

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

std::string Interpolate(const std::string& text, const Scope& scope, const Field& place) {
    return text.find('$') == std::string::npos ? text : Reader(text, scope, place).Interpolated();
}

}  // namespace Pellmire
