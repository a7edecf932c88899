/*
 * Checks the expression language used by filters: its values, its failures with their messages,
 * its limits on depth, length and work, and its reading of pixels. Two tables drive most of it,
 * one for texts that must give a value and one mainly for texts that must fail. EvalExpression
 * returns both a value and a failure kind, and an optional context supplies the picture for pixel
 * reads and a counter of scanned characters. The last test covers the helpers that parse and
 * format plain numbers.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "filter/expression.h"
#include "picture/surface.h"

using namespace pictavo;

namespace {

struct ValueCase {
    const char* text;
    double value;
};

// GoogleTest finds this overload by the argument's type and prints the expression when a case
// fails. Without it the output would show the raw bytes of the struct.
void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ExpressionValue : public testing::TestWithParam<ValueCase> {};

TEST_P(ExpressionValue, EvaluatesAsTheLanguageDefines) {
    const EvalResult result = EvalExpression(QString::fromUtf8(GetParam().text));
    // Stops here on a failure, so that the report shows the reason and not a mismatch of values.
    ASSERT_TRUE(result.Ok()) << qPrintable(EvalFailureText(result));
    EXPECT_DOUBLE_EQ(result.value, GetParam().value);
}

// Powers group from the left, so 2^3^2 is 8^2 = 64, and a leading sign binds tighter than a power,
// so -2^2 is 4. Of two operators in a row the second counts: 2*-3 is 2-3 = -1. In 2 3 and 2(3),
// which have no operator between the values, the last value wins. Integer division rounds its
// operands first, halves to even, and then cuts: 7.5\2 is 8\2 = 4. An unknown name such as foo
// only groups. The rgb pieces are limited to 0 to 255 and packed with red lowest: 1 + 2*256 +
// 3*65536 = 197121.
INSTANTIATE_TEST_SUITE_P(
    LanguageTable, ExpressionValue,
    testing::Values(
        ValueCase{"1+2*3", 7}, ValueCase{"(1+2)*3", 9}, ValueCase{"10-2*3", 4},
        ValueCase{"2^3^2", 64}, ValueCase{"2*3^2", 36}, ValueCase{"3-2^2", 7}, ValueCase{"-2^2", 4},
        ValueCase{"2*-3", -1}, ValueCase{"2-+3", 5}, ValueCase{"--3", -3}, ValueCase{"7\\2", 3},
        ValueCase{"7.5\\2", 4}, ValueCase{"2.5\\1", 2}, ValueCase{"-7\\2", -3}, ValueCase{"3+", 3},
        ValueCase{"*3", 0}, ValueCase{"2 3", 3}, ValueCase{"abc 5", 5}, ValueCase{"5-3 2", 0},
        ValueCase{"2(3)", 3}, ValueCase{"sin(0)2", 2}, ValueCase{"", 0}, ValueCase{"   ", 0},
        ValueCase{" 5 ", 5}, ValueCase{"1E-3", 0.001}, ValueCase{"SIN(0)", 0},
        ValueCase{"foo(5)", 5}, ValueCase{"pi()", 3.141592654}, ValueCase{"pi(7)", 3.141592654},
        ValueCase{"int(-2.5)", -3}, ValueCase{"sgn(-4)", -1}, ValueCase{"abs(-2)", 2},
        ValueCase{"rgb(255>0>0)", 255}, ValueCase{"rgb(0>0>255)", 16711680},
        ValueCase{"rgb(300>0>0)", 255}, ValueCase{"rgb( 1 > 2 > 3 )", 197121},
        ValueCase{"sin(1+2", std::sin(1.0)},
        // Our own choices and the corners around them.
        ValueCase{"sin(", 0}, ValueCase{"(", 0}, ValueCase{"1D2", 100}, ValueCase{"2e3", 2000},
        ValueCase{".5+5.", 5.5}, ValueCase{"-0", 0}, ValueCase{"rgb(-5>1>0)", 256},
        ValueCase{"rgb(1>2>3>x)", 197121}, ValueCase{"2*(1/3)*3", 1.999999999999998},
        ValueCase{"0^0", 1}, ValueCase{"(-2)^3", -8}, ValueCase{"sqr(16)+log(1)", 4},
        ValueCase{"exp(0)+atn(0)+cos(0)+tan(0)", 2}, ValueCase{"1\t(2)", 2}));

TEST(Expression, CallValuesAreRoundedToFifteenDigitsButNumeralsAreNot) {
    // The parentheses make 1/3 a rounded value, 0.333333333333333, and three times that is
    // 0.999999999999999. Without them the full quotient is kept and the result is 1.
    EXPECT_DOUBLE_EQ(EvalExpression(u"(1/3)*3").value, 0.999999999999999);
    EXPECT_DOUBLE_EQ(EvalExpression(u"1/3*3").value, 1.0);
    // Compared exactly, because a tolerance could hide a rounding of the numeral to fifteen
    // digits.
    EXPECT_EQ(EvalExpression(u"0.12345678901234567").value, 0.12345678901234567);
}

// The message is the complete text expected from EvalFailureText, which is empty when the failure
// is None.
struct FailureCase {
    const char* text;
    EvalFailure failure;
    const char* message;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ExpressionFailure : public testing::TestWithParam<FailureCase> {};

// Checks the kind and the wording separately, so a changed message does not hide a changed kind.
TEST_P(ExpressionFailure, IsReportedNotGuessed) {
    const EvalResult result = EvalExpression(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(result.failure, GetParam().failure);
    EXPECT_EQ(EvalFailureText(result), QString::fromUtf8(GetParam().message));
}

// A word fails only where arithmetic needs its value, so pi without parentheses is an error
// although pi() is a number. 5\0.4 divides by zero because the divisor is rounded to 0 first. Zero
// to a negative power counts as a division by zero too. Blanks matter around a comparison sign:
// 5>3 is read as one word, while 5 > 3 has an operator without a meaning. An rgb piece of 300 is
// merely limited to 255, but 40000 is refused. The entry 1E5- shows that a missing last operand is
// no failure.
INSTANTIATE_TEST_SUITE_P(
    Failures, ExpressionFailure,
    testing::Values(
        FailureCase{"pi", EvalFailure::WordInArithmetic, "\"pi\" is not a number"},
        FailureCase{"3*ui", EvalFailure::WordInArithmetic, "\"ui\" is not a number"},
        FailureCase{"abc+1", EvalFailure::WordInArithmetic, "\"abc\" is not a number"},
        FailureCase{"1-abc", EvalFailure::WordInArithmetic, "\"abc\" is not a number"},
        FailureCase{"5+abc 3", EvalFailure::WordInArithmetic, "\"abc\" is not a number"},
        FailureCase{"1E5-", EvalFailure::None, ""},
        FailureCase{"1/0", EvalFailure::DivisionByZero, "Division by zero"},
        FailureCase{"5\\0.4", EvalFailure::DivisionByZero, "Division by zero"},
        FailureCase{"0^(0-1)", EvalFailure::DivisionByZero, "Division by zero"},
        FailureCase{"log(0)", EvalFailure::LogOfNonPositive,
                    "Logarithm of a number that is not positive"},
        FailureCase{"sqr(0-1)", EvalFailure::SqrtOfNegative, "Square root of a negative number"},
        FailureCase{"(0-8)^0.5", EvalFailure::FractionalPowerOfNegative,
                    "Fractional power of a negative number"},
        FailureCase{"exp(1000)", EvalFailure::OutOfRange, "Number out of range"},
        FailureCase{"1E999", EvalFailure::OutOfRange, "Number out of range"},
        FailureCase{"10^300*10^300", EvalFailure::OutOfRange, "Number out of range"},
        FailureCase{"rgb(1>2)", EvalFailure::ShortRgb, "rgb needs three values separated by \">\""},
        FailureCase{"rgb(40000>0>0)", EvalFailure::RgbPieceOutOfRange,
                    "rgb value \"40000\" out of range"},
        FailureCase{"Red(3)", EvalFailure::ShortPixelRead, "Red needs a position x,y"},
        FailureCase{"5>3", EvalFailure::WordInArithmetic, "\"5>3\" is not a number"},
        FailureCase{"5 > 3", EvalFailure::UndefinedOperator, "Operator \">\" has no meaning here"},
        FailureCase{"=1", EvalFailure::UndefinedOperator, "Operator \"=\" has no meaning here"},
        FailureCase{")", EvalFailure::WordInArithmetic, "\")\" is not a number"}));

TEST(Expression, DeepOrHostileTextEndsWithoutCrashing) {
    const QString deep = QString(30000, u'(') + u'1' + QString(30000, u')');
    // Deep nesting has to end in a failure value and not in an exhausted call stack. The limit
    // lies above the 150 levels that still evaluate below.
    EXPECT_EQ(EvalExpression(deep).failure, EvalFailure::TooDeep);
    EXPECT_EQ(EvalExpression(QString(50000, u'(')).failure, EvalFailure::TooDeep);
    EXPECT_DOUBLE_EQ(EvalExpression(QString(150, u'(') + u'7' + QString(150, u')')).value, 7);
    // A long row of operators is not nesting, so it must not count toward the depth limit.
    EXPECT_TRUE(EvalExpression(QString(60000, u'+') + u'1').Ok());
    // The blanks alone fill the permitted length, and the digit takes the text one character over
    // it. Blanks count like other characters.
    const EvalResult tooLong = EvalExpression(QString(kMaxExpressionLength, u' ') + u'1');
    EXPECT_EQ(tooLong.failure, EvalFailure::TooLong);
    EXPECT_EQ(EvalFailureText(tooLong), "Expression longer than 65536 characters");
    // Stray operators alone and unclosed parentheses have the value 0; the rest fail by kind.
    const std::pair<const char*, EvalFailure> fragments[] = {
        {"<", EvalFailure::None},
        {">>", EvalFailure::None},
        {"((((", EvalFailure::None},
        {"=(", EvalFailure::UndefinedOperator},
        {"rgb(", EvalFailure::ShortRgb},
        {"red(,", EvalFailure::ShortPixelRead},
        {",", EvalFailure::WordInArithmetic},
        {"$!&@", EvalFailure::WordInArithmetic},
        {"))))", EvalFailure::WordInArithmetic},
    };
    for (const auto& [text, failure] : fragments) {
        const EvalResult result = EvalExpression(QString::fromLatin1(text));
        EXPECT_EQ(result.failure, failure) << text;
        // The value is 0 even where the fragment fails, so a failed result holds no partial
        // number.
        EXPECT_EQ(result.value, 0) << text;
    }
}

// Each level of parentheses, rgb pieces and pixel reads must not search the text inside it
// again: the work stays a small multiple of the length, however deep the nesting.
TEST(Expression, WorkGrowsWithTheLengthNotWithLengthTimesDepth) {
    // The blanks sit at the innermost level, where searching them again for each level would be
    // costly: 190 levels times 20000 blanks is 3.8 million characters. The first case has 20950
    // characters and may scan 62850.
    const QString blanks(20000, u' ');
    const QString cases[] = {
        QString("sin(").repeated(190) + blanks + QString(")").repeated(190),
        QString("sin(").repeated(190) + blanks,  // unclosed: every level trims the blanks
        QString("(").repeated(190) + "1" + blanks + QString(")").repeated(190),
        QString("rgb(").repeated(60) + "1" + blanks + QString(">1>1)").repeated(60),
        QString("red(").repeated(60) + "1" + blanks + QString(",1)").repeated(60),
        QString("1+").repeated(20000) + "1",
    };
    for (const QString& text : cases) {
        // Starts at zero for each text, since the bound below is for one evaluation.
        qint64 scanned = 0;
        const EvalResult result = EvalExpression(text, {nullptr, &scanned});
        EXPECT_NE(result.failure, EvalFailure::TooDeep);
        // The bound depends on the text's length alone, so it holds for the nested cases and for
        // the flat sum alike.
        EXPECT_LE(scanned, 3 * text.size()) << text.left(12).toStdString();
    }
}

TEST(Expression, RndVariesWithinItsArgument) {
    double first = EvalExpression(u"rnd(100)").value;
    bool varied = false;
    // A draw may equal the first one by chance. The test fails only if all twenty do.
    for (int i = 0; i < 20; ++i) {
        const double v = EvalExpression(u"rnd(100)").value;
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 100);
        varied = varied || v != first;
    }
    EXPECT_TRUE(varied);
}

TEST(Expression, PixelReadsSplitTheCurrentPicture) {
    Surface picture(16, 16);
    picture.SetPixel(0, 0, Rgb(153, 102, 51));
    picture.SetPixel(2, 2, Rgb(7, 8, 9));
    const EvalContext context = PixelsOf(picture);
    EXPECT_EQ(EvalExpression(u"red(0,0)", context).value, 153);
    EXPECT_EQ(EvalExpression(u"green(0,0)", context).value, 102);
    EXPECT_EQ(EvalExpression(u"blue(0,0)", context).value, 51);
    // Names ignore case, and both coordinates are full expressions: 1+1 and 4/2 lead to pixel (2,
    // 2).
    EXPECT_EQ(EvalExpression(u"BLUE( 1+1 , 4/2 )", context).value, 9);
    // 2.5 and 1.5 both round to 2, so this reads pixel (2, 2) as well.
    EXPECT_EQ(EvalExpression(u"red(2.5,1.5)", context).value, 7);  // halves to even
    // A third argument is ignored.
    EXPECT_EQ(EvalExpression(u"red(0,0,9)", context).value, 153);
    // Column 16 is the first one outside. Outside the picture red and green read as 255 but blue
    // reads as -1, so a filter sees different values by channel there.
    EXPECT_EQ(EvalExpression(u"red(16,0)", context).value, 255);
    EXPECT_EQ(EvalExpression(u"green(0,-1)", context).value, 255);
    EXPECT_EQ(EvalExpression(u"blue(1E300,0)", context).value, -1);
    EXPECT_EQ(EvalExpression(u"blue(0,0)").value, -1);  // no picture: outside everywhere
}

TEST(Expression, PlainNumbersAndTheirText) {
    double v = 0;
    EXPECT_TRUE(ParsePlainNumber(u" -2 ", v));
    EXPECT_EQ(v, -2);
    EXPECT_TRUE(ParsePlainNumber(u"+1.5E+2", v));
    EXPECT_EQ(v, 150);
    // A comma, a hexadecimal prefix, a blank after the sign, an exponent without digits, a lone
    // point and a leading tab are all refused, although surrounding blanks are accepted.
    for (const char16_t* text : {u"abc", u"", u"1,5", u"&H10", u"- 2", u"1E", u".", u"\t3"})
        EXPECT_FALSE(ParsePlainNumber(text, v)) << QString::fromUtf16(text).toStdString();
    // The sum is slightly more than 0.3 in binary, and the text drops that error. The next line
    // checks that negative zero loses its sign.
    EXPECT_EQ(FormatNumber(0.1 + 0.2), u"0.3");
    EXPECT_EQ(FormatNumber(-0.0), u"0");
    EXPECT_EQ(FormatNumber(1e20), u"1e+20");
}

}  // namespace
