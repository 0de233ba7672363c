#pragma once
// TCfgDevice: the settings of a serial device (port, speed, framing, flow
// control, time-out and log file). A keyed record; its properties are public
// only, so a reader that works by published property sees just its key.

#include <string>

#include "model/enum/KWUEnumeradoresDispositivos.h"
#include "model/records/KWUMarvexObject.h"
#include "platform/Types.h"

namespace marvex {

class TCfgDevice : public TMarvexObject {
 public:
  using TMarvexObject::TMarvexObject;

  std::string Porta;  // port name
  Integer Baud = 0;
  Integer Data = 0;  // data bits
  TEnumSerialParity Parity = TEnumSerialParity::TEnumSerialParity_None;
  TEnumSerialStop Stop = TEnumSerialStop::TEnumSerialStop_1;
  Integer MaxBandwidth = 0;
  Integer SendBytesCount = 0;
  Integer SendBytesInterval = 0;
  TEnumHandShake HandShake = TEnumHandShake::TEnumHandShake_Nenhum;
  bool SoftFlow = false;
  bool HardFlow = false;

  // 0 until first written; handed to the device component unchanged.
  Integer TimeOut() const { return FTimeOut; }
  // Stores a value above 0; 0 or less stores 30.
  void TimeOut(Integer value) { FTimeOut = value > 0 ? value : 30; }

  std::string ArqLOG;  // log file of the device

 private:
  Integer FTimeOut = 0;
};

}  // namespace marvex
