#include "commands.h"

namespace velmora::programming {

namespace {

using K = CommandKind;
using W = WriteRule;

constexpr CommandInfo sec(int c, const char* text, int pages, int size = kPageBytes,
                          bool gathered = false) {
  return {c, text, pages, size, size, K::Section, W::Writes, false, gathered};
}

constexpr std::array<CommandInfo, kCommandCount> kCatalogue = {{
    {0, "", 1, 6, 6, K::LogIn, W::NotApplicable, false, false},
    {1, "", 7, 1, 1, K::LiveStatus, W::NotApplicable, false, true},
    sec(2, "Configuration: Periferal part:  ", 2),
    sec(3, "Configuration: Inputs Type part:  ", 1),
    sec(4, "Configuration: Inputs Function part:  ", 1),
    sec(5, "Configuration: Inputs Partials part:  ", 2, 64, true),
    sec(6, "Configuration: Outputs linked part:  ", 3, 64, true),
    sec(7, "Configuration: Phone associated part:  ", 8, 64, true),
    sec(8, "Configuration: Message Inputs Part:  ", 8, 64, true),
    sec(9, "Configuration: Siren part:  ", 1),
    sec(10, "Configuration: TimeIn part:  ", 2),
    {11, "Configuration: Autoesclusion Buzzer Test part:  ", 1, 64, 32, K::Section, W::Writes,
     false, false},
    sec(12, "Configuration: Pulse Alarm part:  ", 1),
    sec(13, "Configuration: Outputs Function part:  ", 1, 34),
    sec(14, "Configuration: Pulse Duaration Outputs part::  ", 1, 51),
    sec(15, "Configuration: Function Cond. Outputs part::  ", 1, 51),
    sec(16, "Configuration: Outputs Phones Linked part::  ", 1, 17),
    sec(17, "Configuration: Message Outputs Part:  ", 3, 64, true),
    sec(18, "Configuration: Outputs User Link part:  ", 3, 64, true),
    sec(19, "Configuration: Outputs Zone Link part:  ", 1, 64, true),
    sec(20, "Configuration: time out partial part:  ", 1, 8),
    sec(21, "Configuration: Message partial part:  ", 1),
    sec(22, "Configuration: Partial link part:  ", 1, 4),
    sec(23, "Configuration: Message Group part:  ", 1, 32),
    sec(24, "Configuration: User Name part:  ", 16, 64, true),
    sec(25, "Configuration: User Partial linked part:  ", 1),
    sec(26, "Configuration: User Groups linked part:  ", 1),
    sec(27, "Configuration: User Privileges part:  ", 1),
    sec(28, "Configuration: User Code part:  ", 11, 36),
    sec(29, "Configuration: Varie Parameters part:  ", 1),
    sec(30, "Configuration: Phone Numbers part:  ", 3, 64, true),
    sec(31, "Configuration: Option Numbers part:  ", 1, 13),
    sec(32, "Configuration: System Events part:  ", 3, 64, true),
    sec(33, "Configuration: Phone Numbers ContactID part:  ", 3, 64, true),
    sec(34, "Configuration: Parameters ContactID part:  ", 9),
    sec(35, "Configuration: Events Code ContactID part:  ", 3, 64, true),
    sec(36, "Configuration: Events Events Numbers Link part:  ", 2, 64, true),
    sec(37, "Configuration: Device Radio Name part:  ", 16, 64, true),
    {38, "Configuration: Device Radio Type part:  ", 1, 64, 64, K::Section, W::NothingSent, false,
     false},
    sec(39, "Configuration: Device Radio Level part:  ", 1),
    sec(40, "Configuration: Device Radio associated part:  ", 8, 64, true),
    sec(41, "Configuration: Device Radio Supervision part:  ", 1),
    sec(42, "Configuration: Timer bands part:  ", 2, 56),
    sec(43, "Configuration: Timer Partials Link part:  ", 7),
    sec(44, "Configuration: Timer Users Link part:  ", 56),
    sec(45, "Configuration: Timer Outputs Link part:  ", 56, 17),
    sec(46, "Configuration: Timer Holiday part:  ", 1),
    sec(47, "Configuration: Timer Holiday Link part:  ", 1, 56),
    {48, "Configuration: PSTN part:  ", 1, 64, 64, K::Section, W::Writes, true, false},
    {49, "Configuration: Contact ID (4+2) part:  ", 7, 64, 64, K::Section, W::Writes, true, false},
    {50, "Log Events Part:  ", 143, 1, 1, K::EventLog, W::SkippedOnWrite, false, false},
    sec(51, "Configuration: Network Parameters part:  ", 7),
    sec(52, "Configuration: Messages List part:  ", 47, 64, true),
    sec(53, "Configuration: Parameters GPRS part:  ", 4),
    sec(54, "Configuration: Parameters CMS part:  ", 4),
    sec(55, "Configuration: Parameters CMS NET part:  ", 6),
    sec(56, "Configuration: Vector priority part:  ", 1),
    sec(57, "Configuration: Device Radio 800 Name part:  ", 30, 64, true),
    {58, "Configuration: Device Radio 800 Type part:  ", 2, 64, 64, K::Section, W::NothingSent,
     false, true},
    sec(59, "Configuration: Device Radio 800 Level part:  ", 2, 64, true),
    sec(60, "Configuration: Device Radio 800 associated part:  ", 15, 64, true),
    sec(61, "Configuration: Device Radio 800 id part:  ", 30),
    sec(62, "Configuration: Device Radio 800 Parameters part:  ", 75, 64, true),
}};

constexpr bool indexedByCommand() {
  for (int i = 0; i < kCommandCount; ++i)
    if (kCatalogue[size_t(i)].command != i) return false;
  return true;
}
static_assert(indexedByCommand(), "the catalogue is indexed by command number");

} // namespace

std::span<const CommandInfo, kCommandCount> commandCatalogue() {
  return kCatalogue;
}

const CommandInfo* commandInfo(int command) {
  if (command < 0 || command >= kCommandCount) return nullptr;
  return &kCatalogue[size_t(command)];
}

} // namespace velmora::programming
