// pictavo-cli ico-pack: pictures into one icon file, each entry in the form its picture needs,
// or one picture (and any hand-drawn sizes beside it) into a whole set of sizes.

#include <algorithm>

#include <QFile>

#include "codec/ico_format.h"
#include "codec/resample.h"
#include "input_picture.h"
#include "qt_command.h"

namespace pictavo::cli {

namespace {
// What the command line asks for, filled by ParsePackArguments. The order of `inputs`, or of
// `sizes` when given, becomes the order of the entries in the file.
struct PackArguments {
    QString out;
    QStringList inputs;
    std::vector<int> sizes;  // empty: each input as it is
    bool png = false;
    int depth = 0;  // 24 or 32 when asked for
};

// The path stays with its decoded picture so that later messages can name the file.
struct Input {
    QString path;
    RgbaImage image;
};

int WrongArguments(const QString& reason) {
    return Fail(kExitUsage, reason + QStringLiteral("; usage: ") + QtUsage(kIcoPack));
}

// The list of --sizes; an empty string when it is sound, else why not.
QString ParseSizes(const QString& text, std::vector<int>& sizes) {
    // Refusing an empty list here means that --sizes, once accepted, leaves at least one size;
    // RunIcoPack can therefore tell the two modes apart by whether `sizes` is empty.
    if (text.isEmpty()) return QStringLiteral("--sizes needs a list of sizes");
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int size = part.trimmed().toInt(&ok);
        // An empty part, as in "16,,32", fails the conversion and is refused like a word or a
        // number out of range.
        if (!ok || size < 1 || size > kMaxIcoSide)
            return QStringLiteral("--sizes: \"%1\" is not a size from 1 to 256").arg(part);
        // The list is shared by repeated --sizes options, so "--sizes 16 --sizes 16" is refused
        // just as "16,16" is.
        if (std::find(sizes.begin(), sizes.end(), size) != sizes.end())
            return QStringLiteral("--sizes: %1 is listed twice").arg(size);
        sizes.push_back(size);
    }
    return {};
}

// Reads the options wherever they stand; an empty string when the arguments are sound.
QString ParsePackArguments(const QStringList& args, PackArguments& parsed) {
    QStringList positional;
    bool sized = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--png")) {
            parsed.png = true;
        } else if (a == QLatin1String("--sizes") || a == QLatin1String("--depth")) {
            // `a` refers to the element before the step, so it still names the option while
            // args[i] is now its value.
            if (++i == args.size()) return a + QStringLiteral(" needs a value");
            if (a == QLatin1String("--depth")) {
                if (args[i] != QLatin1String("24") && args[i] != QLatin1String("32"))
                    return QStringLiteral("--depth is 24 or 32");
                parsed.depth = args[i].toInt();
            } else if (const QString why = ParseSizes(args[i], parsed.sizes); !why.isEmpty()) {
                return why;
            }
            sized = sized || a == QLatin1String("--sizes");
        } else {
            positional << a;
        }
    }
    // Guarantees at least one input, which MakeSizes needs to have a largest picture.
    if (positional.size() < 2) return QStringLiteral("an output and at least one input are needed");
    parsed.out = positional.takeFirst();
    parsed.inputs = positional;
    // The limit applies to images written, not files read: ten inputs with --sizes 16,32 make two
    // entries.
    const qsizetype entries = sized ? qsizetype(parsed.sizes.size()) : parsed.inputs.size();
    if (entries > kMaxIcoEntries)
        return QStringLiteral("%1 images; an icon file here holds at most %2")
            .arg(entries)
            .arg(kMaxIcoEntries);
    return {};
}

// Alpha 0 and 255 both fit a one-bit mask; a single pixel in between, such as 128, is enough to
// need the 32-bit form.
bool HasPartialAlpha(const RgbaImage& image) {
    return std::any_of(image.pixels.begin(), image.pixels.end(),
                       [](const Rgba& c) { return c.a != 0 && c.a != 255; });
}

// Chooses the form in order of precedence: PNG for 256 pixels or --png, whatever --depth says,
// then 32-bit, then 24-bit with a mask. A 48-pixel picture with soft alpha becomes Bgra32, but
// Masked24 with --depth 24. Testing the width alone is enough because both paths in RunIcoPack
// deliver squares.
IcoImage Entry(const RgbaImage& image, const PackArguments& a) {
    IcoForm form = IcoForm::Masked24;
    if (image.width == kMaxIcoSide || a.png)
        form = IcoForm::Png;
    else if (a.depth == 32 || (a.depth == 0 && HasPartialAlpha(image)))
        form = IcoForm::Bgra32;
    return {image.width, image.height, form == IcoForm::Masked24 ? 0 : 32,
            EncodeIcoImage(image, form)};
}

// Each input as it is: square, 1 to 256 pixels a side.
int CheckAsGiven(const std::vector<Input>& inputs) {
    for (const Input& in : inputs) {
        const int w = in.image.width;
        const int h = in.image.height;
        // Squareness comes first, so the size test below needs only the width. A 300x200 picture
        // is reported as not square, not as too large.
        if (w != h)
            return Fail(kExitFailure, QStringLiteral("%1: %2x%3 is not square; --sizes fits it "
                                                     "inside the square of each listed size")
                                          .arg(in.path)
                                          .arg(w)
                                          .arg(h));
        if (w > kMaxIcoSide)
            return Fail(kExitFailure, QStringLiteral("%1: %2x%3 is over 256 pixels a side; "
                                                     "--sizes makes the listed sizes from it")
                                          .arg(in.path)
                                          .arg(w)
                                          .arg(h));
    }
    return kExitOk;
}

// For each listed size, the first input of exactly that size, else the largest input brought
// to it. Inputs used for nothing are named.
std::vector<RgbaImage> MakeSizes(const std::vector<Input>& inputs, const std::vector<int>& sizes) {
    // Widened before multiplying: 50000 x 50000 is 2,500,000,000, more than a 32-bit int holds.
    const auto area = [](const Input& in) { return int64_t(in.image.width) * in.image.height; };
    // Of several inputs with the same largest area, max_element gives the first.
    const auto largest =
        std::max_element(inputs.begin(), inputs.end(),
                         [&](const Input& a, const Input& b) { return area(a) < area(b); });
    std::vector<bool> used(inputs.size());
    // Marked even if each listed size has an exact match, so the largest input is never reported
    // as unused.
    used[size_t(largest - inputs.begin())] = true;
    std::vector<RgbaImage> images;
    for (const int size : sizes) {
        // With inputs of 16x16 and 512x512 and sizes 16,32, the first entry is the 16x16 picture
        // untouched and the second is scaled down from 512x512.
        const auto exact = std::find_if(inputs.begin(), inputs.end(), [&](const Input& in) {
            return in.image.width == size && in.image.height == size;
        });
        if (exact != inputs.end()) {
            used[size_t(exact - inputs.begin())] = true;
            images.push_back(exact->image);
        } else {
            images.push_back(ResizeToSquare(largest->image, size));
        }
    }
    // Only a notice: Fail is called for its message, its status is ignored and the packing goes
    // on.
    for (size_t i = 0; i < inputs.size(); ++i)
        if (!used[i])
            Fail(kExitOk, QStringLiteral("%1: unused: %2x%3 is no listed size and not the largest "
                                         "picture")
                              .arg(inputs[i].path)
                              .arg(inputs[i].image.width)
                              .arg(inputs[i].image.height));
    return images;
}

}  // namespace

// Parses, decodes all the inputs, settles the list of square images, encodes them and writes the
// file last, so an error in an earlier step leaves an existing output file as it was.
int RunIcoPack(const QStringList& arguments) {
    PackArguments parsed;
    if (const QString why = ParsePackArguments(arguments, parsed); !why.isEmpty())
        return WrongArguments(why);
    std::vector<Input> inputs;
    for (const QString& path : parsed.inputs) {
        Input in{path, {}};
        QString error;
        // The first input that cannot be decoded ends the command; no icon is made from the rest.
        if (!ReadAlphaPicture(path, in.image, error))
            return Fail(kExitFailure, QStringLiteral("%1: %2").arg(path, error));
        inputs.push_back(std::move(in));
    }
    std::vector<RgbaImage> images;
    if (parsed.sizes.empty()) {
        // Needed only in this mode, since MakeSizes yields squares of the listed sizes from inputs
        // of other shapes.
        if (const int status = CheckAsGiven(inputs); status != kExitOk) return status;
        for (const Input& in : inputs) images.push_back(in.image);
    } else {
        images = MakeSizes(inputs, parsed.sizes);
    }
    std::vector<IcoImage> entries;
    for (const RgbaImage& image : images) entries.push_back(Entry(image, parsed));
    std::string error;
    if (!WriteFileAtomically(QFile::encodeName(parsed.out).toStdString(), EncodeIcoFile(entries),
                             Sync::Disk, error))
        return Fail(kExitFailure, QStringLiteral("%1: cannot be written: %2")
                                      .arg(parsed.out, QString::fromStdString(error)));
    Print(QStringLiteral("%1: %2 images").arg(parsed.out).arg(entries.size()));
    return kExitOk;
}
}  // namespace pictavo::cli
