// Compares two pictures of the window by what a player sees in them (see
// picture_diff.h).
//
//   rockfling-picture-diff REFERENCE CANDIDATE [--diff OUT.png] [--verbose]
//
// Exit status 0 when the pictures show the same, 1 when they differ (with
// where and how much on stderr, and the places marked in OUT.png), 2 on bad
// use.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "tools/picture_diff/picture_diff.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);  // for QImage's readers and writers
    QStringList args = QCoreApplication::arguments().mid(1);
    QString diff_out;
    if (const int i = args.indexOf(QStringLiteral("--diff")); i >= 0 && i + 1 < args.size()) {
        diff_out = args.at(i + 1);
        args.remove(i, 2);
    }
    const bool verbose = args.removeAll(QStringLiteral("--verbose")) > 0;
    if (args.size() != 2) {
        std::fputs("usage: rockfling-picture-diff REFERENCE CANDIDATE [--diff OUT.png] [--verbose]\n", stderr);
        return 2;
    }
    QImage pictures[2];
    for (int i = 0; i < 2; ++i)
        if (!pictures[i].load(args.at(i))) {
            std::fprintf(stderr, "rockfling-picture-diff: cannot read %s\n", qPrintable(args.at(i)));
            return 2;
        }
    const auto d = rockfling::pictures::compare(pictures[0], pictures[1]);
    if (!d.same() || verbose) std::fputs(qPrintable(d.describe()), stderr);
    if (!d.same() && !diff_out.isEmpty()) d.marked.save(diff_out, "PNG");
    return d.same() ? 0 : 1;
}
