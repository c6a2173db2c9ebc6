#pragma once
// The import control QlbDBImp and the export control QlbDBExp: the kind of
// foreign database, its file, the definitions file, and the run.
#include <string>

#include "DispatchControl.h"

namespace kiv {

// The dispatch ids of the two controls.
enum : uint32_t {
  kDispImpFlag = 0x68030001,
  kDispExpFlag = 0x68030002,
  kDispDefinitions = 0x68030008,
  kDispKind = 0x6803000A,
  kDispExpFile = 0x6803000C,
  kDispImpFile = 0x6803000E,
  kDispExpRun = 0x6003000F,
  kDispImpRun = 0x60030011,
};

class ExchangeControl : public DispatchControl {
 public:
  bool PutProperty(uint32_t dispid, const DispatchValue& value) override;
  bool Invoke(uint32_t dispid) override;

 protected:
  ExchangeControl(bool import, uint32_t fileId, uint32_t flagId, uint32_t runId)
      : import_(import), fileId_(fileId), flagId_(flagId), runId_(runId) {}

 private:
  void run();

  bool import_;
  uint32_t fileId_, flagId_, runId_;
  int32_t kind_ = 0;
  std::string file_;
  std::string definitions_;
  bool flag_ = false;
};

class QlbDBImp : public ExchangeControl {
 public:
  QlbDBImp() : ExchangeControl(true, kDispImpFile, kDispImpFlag, kDispImpRun) {}
};

class QlbDBExp : public ExchangeControl {
 public:
  QlbDBExp() : ExchangeControl(false, kDispExpFile, kDispExpFlag, kDispExpRun) {}
};

}  // namespace kiv
