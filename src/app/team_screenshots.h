// Pictures of the program on a shared catalogue: the operator's log-in (and the same dialog
// with the server's refusal), an installation opened read-only because another operator holds
// it ("In uso da ..."), the history with the differences between two versions, and the
// operators window with its dialog for a new operator. They need a PostgreSQL server where the
// one drawing them may create roles: `ownerAddress` (the screenshot run takes it from
// VELMORA_TEAM_STORE; the window tests start a throw-away cluster).
#pragma once

#include <QString>
#include <QStringList>

namespace velmora::app {

// Writes 18-team-*.png into `dir` over the empty database at `ownerAddress`. False when
// something could not be made or written; `written` receives the files written.
bool saveTeamScreenshots(const QString& dir, const QString& ownerAddress, QStringList* written);

} // namespace velmora::app
