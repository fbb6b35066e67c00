// velmora-cli schema: the configuration schema as JSON, one object per dataset.
#include "command.h"

#include "engine/jsontext.h"
#include "engine/schema.h"
#include "model/schema_data.h"

using namespace velmora::engine;
using namespace velmora::model;

namespace {

// Builds one field's JSON object by string concatenation. Names, the mask and the nested table's
// name go through jsonString; the type name is placed raw between quotes.
QString fieldJson(const FieldDef& fd) {
  QString s =
      QStringLiteral("{\"name\": %1, \"type\": \"%2\"")
          .arg(jsonString(QString::fromLatin1(fd.name)), QLatin1StringView(fieldTypeName(fd.type)));
  // Only string and wide-string fields carry a size.
  if (fd.type == FieldType::WideString || fd.type == FieldType::String)
    s += QStringLiteral(", \"size\": %1").arg(fd.size);
  if (fd.mask) s += QStringLiteral(", \"mask\": %1").arg(jsonString(QString::fromLatin1(fd.mask)));
  if (fd.hasRange) s += QStringLiteral(", \"range\": [%1, %2]").arg(fd.rangeLo).arg(fd.rangeHi);
  // The default value is written as a bare number, with no quoting.
  if (fd.hasDefault) s += QStringLiteral(", \"default\": %1").arg(fd.defaultValue);
  // nestedTable is an index into kDatasets, and a negative value means the field has no nested
  // table.
  if (fd.nestedTable >= 0)
    s += QStringLiteral(", \"table\": %1")
             .arg(jsonString(QString::fromLatin1(kDatasets[fd.nestedTable].name)));
  if (fd.rule) s += QStringLiteral(", \"rule\": true");
  return s + QLatin1Char('}');
}

// Refuses any argument, then prints every dataset in kDatasets order as a hand-built JSON array.
int runSchema(const QStringList& args, velmora::cli::Io& io) {
  velmora::cli::Args a(args);
  // Both a leftover option and any positional word are refused, with status 2.
  if (QString e = a.leftoverError(); !e.isEmpty() || !a.positional().isEmpty()) {
    io.err << "velmora-cli schema: "
           << (e.isEmpty() ? QCoreApplication::translate("CliUsage", "takes no arguments") : e)
           << "\n";
    return 2;
  }
  io.out << "[\n";
  // Commas are placed by comparing the index with the count, so neither the dataset array nor a
  // field array gets a trailing comma.
  for (int d = 0; d < kDatasetCount; ++d) {
    const DatasetDef& ds = kDatasets[d];
    io.out << "  {\"name\": " << jsonString(QString::fromLatin1(ds.name)) << ", \"parent\": ";
    // A negative parent gives null. Otherwise the object names the parent dataset and the field at
    // parentField within it.
    if (ds.parent < 0)
      io.out << "null";
    else
      io.out << "{\"table\": " << jsonString(QString::fromLatin1(kDatasets[ds.parent].name))
             << ", \"field\": "
             << jsonString(QString::fromLatin1(kDatasets[ds.parent].fields[ds.parentField].name))
             << "}";
    io.out << ", \"fields\": [\n";
    for (int f = 0; f < ds.fieldCount; ++f)
      io.out << "    " << fieldJson(ds.fields[f]) << (f + 1 < ds.fieldCount ? ",\n" : "\n");
    io.out << "  ]}" << (d + 1 < kDatasetCount ? ",\n" : "\n");
  }
  io.out << "]\n";
  return 0;
}

} // namespace

VELMORA_CLI_COMMAND(
    "schema", "",
    QCoreApplication::translate(
        "CliHelp", "print the configuration schema as JSON (datasets and fields in stored order)"),
    QCoreApplication::translate("CliHelp", "example:\n  velmora-cli schema > schema.json"),
    runSchema);
