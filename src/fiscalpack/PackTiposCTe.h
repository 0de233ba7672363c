#pragma once
// Types of the fiscal pack's transport documents: the CT-e model and layout
// version, the model of a note referenced by a CT-e, and the MDF-e layout
// version.

#include <cstdint>

namespace marvex {

// The model of a transport document component: the CT-e (57).
enum class TModeloCTe : uint8_t { moCTe };

// The layout version of a CT-e ("4.00").
enum class TVersaoCTe : uint8_t { ve400 };

// The model of a paper invoice referenced by a document: model 1/1A or the stand-alone note.
enum class TpcteModeloNF : uint8_t { moNF011AAvulsa };

// The layout version of an MDF-e ("3.00").
enum class TVersaoMDFe : uint8_t { ve300 };

}  // namespace marvex
