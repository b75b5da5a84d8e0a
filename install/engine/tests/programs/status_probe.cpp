// Computes the product status from C:\Pkg\config\product.ini in a process of its own, where
// memory and clock are this machine's first measurement. Output: "status <code>", then one line
// per list ("min", "accept", "required": the names), then every variable as "name=value".
#include <cstdio>
#include <vector>

#include "engine/components/product_status.h"
#include "engine/foundation/product_ini.h"

namespace {

void PrintList(const char* title, const std::vector<CStdString>& names) {
  std::printf("%s", title);
  for (const CStdString& name : names) std::printf(" %s", name.c_str());
  std::printf("\n");
}

}  // namespace

int main() {
  ProductIni::Read("C:\\Pkg\\config\\product.ini");
  ComponentInfoMap map;
  StringMap variables;
  ProductStatus* product = CheckProductStatus(map, &variables);
  std::printf("status %d\n", product->mStatus);
  PrintList("min", product->mBelowMinimum);
  PrintList("accept", product->mBelowAcceptable);
  PrintList("required", product->mBelowRequired);
  for (const auto& [name, value] : variables) std::printf("%s=%s\n", name.c_str(), value.c_str());
  return 0;
}
