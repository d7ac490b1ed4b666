#include "story/runtime/story.h"

#include "core/ground/savebounds.h"
#include "core/ground/tables/table.h"
#include "platform/base/strings.h"

using namespace platform;
using namespace savebounds;

story::story(const Strings& row)
    : id(parseInt(cell(row, 0)).value_or(0)),
      titile(cell(row, 1)),
      lv(cell(row, 7)),
      start(cell(row, 2)),
      horde(cell(row, 3)),
      // A row that ends at the hero mark may keep the line's carriage return there.
      heromark(cell(row, 6) == "\r" ? "" : cell(row, 6)),
      type(parseInt(cell(row, 4)).value_or(0)) {}

void story::fields(Fields& f) {
    f("id", id, kPlain);
    f("start", start);
    f("horde", horde);
    f("heromark", heromark);
    f("storyhero", storyhero);
    f("type", type, kPlain);
    f("noewstatement", noewstatement);
}
