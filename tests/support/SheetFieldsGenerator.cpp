// Writes the code behind SheetFields.h from the table sheet:
//   sheet_fields_generator <table_sheets.tsv> <include folder> <output .cpp>
// Each field is named as the sheet's last cell gives it, so that the compiler,
// not the library's column lists, ties a column to its field.

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Column {
  std::string type;   // "int", "double" or "text"
  std::string field;  // "name" for the name column
};

struct Table {
  std::string className;
  std::string header;  // as included, "<folder>/<class>.h"
  std::vector<Column> columns;
};

bool isIdentifier(const std::string& text) {
  if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return false;
  for (char c : text)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

std::string headerOf(const std::filesystem::path& includeRoot, const std::string& className) {
  for (const auto& folder : std::filesystem::directory_iterator(includeRoot)) {
    if (!folder.is_directory()) continue;
    if (std::filesystem::exists(folder.path() / (className + ".h")))
      return folder.path().filename().string() + "/" + className + ".h";
  }
  return "";
}

const char* memberOf(const std::string& type) {
  if (type == "int") return "integer";
  if (type == "double") return "real";
  if (type == "text") return "text";
  return nullptr;
}

bool readSheet(const std::string& path, const std::filesystem::path& includeRoot, std::vector<Table>& tables) {
  std::ifstream file(path);
  if (!file) {
    std::cerr << path << ": cannot be read\n";
    return false;
  }
  std::string line;
  int lineNumber = 0;
  while (std::getline(file, line)) {
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::stringstream stream(line);
    std::string cell;
    while (std::getline(stream, cell, '\t')) cells.push_back(cell);
    const std::string where = path + ":" + std::to_string(lineNumber) + ": ";
    if (cells.size() != 8 || !memberOf(cells[5]) || !isIdentifier(cells[7]) || !isIdentifier(cells[0])) {
      std::cerr << where << "expected class, table, database, position, column, type, default, field\n";
      return false;
    }
    if (tables.empty() || tables.back().className != cells[0]) {
      Table table{cells[0], headerOf(includeRoot, cells[0]), {}};
      if (table.header.empty()) {
        std::cerr << where << "no header " << cells[0] << ".h in a folder of " << includeRoot << "\n";
        return false;
      }
      tables.push_back(table);
    }
    Table& table = tables.back();
    if (cells[3] != std::to_string(table.columns.size() + 1)) {
      std::cerr << where << "position " << cells[3] << " out of order\n";
      return false;
    }
    table.columns.push_back({cells[5], cells[7]});
  }
  return true;
}

void writeTable(std::ostream& out, const Table& table) {
  const std::string& name = table.className;
  out << "void fill_" << name << "(DAO& base, const std::vector<FieldValue>& values) {\n"
      << "  auto& record = dynamic_cast<" << name << "&>(base);\n";
  for (std::size_t slot = 0; slot < table.columns.size(); ++slot) {
    const Column& column = table.columns[slot];
    out << "  record." << column.field << " = values[" << slot << "]." << memberOf(column.type) << ";\n";
  }
  out << "}\n\n"
      << "std::vector<FieldValue> read_" << name << "(const DAO& base) {\n"
      << "  const auto& record = dynamic_cast<const " << name << "&>(base);\n"
      << "  std::vector<FieldValue> values(" << table.columns.size() << ");\n";
  for (std::size_t slot = 0; slot < table.columns.size(); ++slot) {
    const Column& column = table.columns[slot];
    out << "  values[" << slot << "]." << memberOf(column.type) << " = record." << column.field << ";\n";
  }
  out << "  return values;\n}\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: " << argv[0] << " <table_sheets.tsv> <include folder> <output .cpp>\n";
    return 2;
  }
  std::vector<Table> tables;
  if (!readSheet(argv[1], argv[2], tables)) return 1;

  std::ostringstream out;
  out << "// Generated from " << argv[1] << " by sheet_fields_generator; do not edit.\n\n"
      << "#include \"SheetFields.h\"\n\n";
  for (const Table& table : tables) out << "#include \"" << table.header << "\"\n";
  out << "\nnamespace MarvaneSpace {\nnamespace {\n\n";
  for (const Table& table : tables) writeTable(out, table);
  out << "}  // namespace\n\n"
      << "const std::vector<SheetFields>& sheetFields() {\n"
      << "  static const std::vector<SheetFields> tables{\n";
  for (const Table& table : tables)
    out << "      {\"" << table.className << "\", fill_" << table.className << ", read_" << table.className << "},\n";
  out << "  };\n  return tables;\n}\n\n}  // namespace MarvaneSpace\n";

  std::ofstream file(argv[3]);
  file << out.str();
  if (!file.flush()) {
    std::cerr << argv[3] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
