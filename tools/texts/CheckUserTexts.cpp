// The texts the program shows against the slips of UserTexts.h:
//   kv_user_texts <repository root>
// reads the message catalogue by number and every string literal of the
// program's sources (the texts of windows, lists, legends and printouts), and
// fails when one holds a backtick for an apostrophe or two blanks between
// words.
#include <QString>
#include <cstdio>
#include <optional>

#include "ProgramSources.h"
#include "UserTexts.h"
#include "core/messages/MessageCatalogue.h"

using namespace kv::user_texts;

int main(int argc, char** argv) {
    const std::optional<std::filesystem::path> argument = kv::program_sources::RootArgument(argc, argv);
    if (!argument) return 2;
    const std::filesystem::path& root = *argument;
    kv::BuildMessageCatalogue();   // the texts as the program holds them
    const QStringList& catalogue = *kv::MessageCatalogue;
    QStringList slips = CatalogueSlips(catalogue);
    const auto sources = kv::program_sources::ReadProgramSources(root);
    slips << SourceSlips(sources, {"src/core/messages/MessageTexts.h"});
    if (slips.isEmpty()) {
        std::printf("the %lld messages of the catalogue and the texts of %zu source files read well\n",
                    static_cast<long long>(catalogue.size()), sources.size());
        return 0;
    }
    for (const QString& s : slips) std::printf("%s\n", s.toUtf8().constData());
    std::printf("A text the user reads writes an apostrophe as ' and one blank between words.\n");
    return 1;
}
