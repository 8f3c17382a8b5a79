#include "ulmix/sdlui/renderer_choice.h"

#include <gtest/gtest.h>

namespace ulmix::sdlui {
namespace {

TEST(RendererChoiceTest, OnlyCpuRasterizersCountAsSoftware) {
  struct Case {
    const char* GlRenderer;
    bool Software;
  };
  for (const Case& c : {
           Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
           Case{"llvmpipe (LLVM 11.0.1, 128 bits)", true},
           Case{"Gallium 0.4 on llvmpipe (LLVM 3.4, 128 bits)", true},
           Case{"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
           Case{"softpipe", true},
           Case{"Gallium 0.4 on softpipe", true},
           Case{"Software Rasterizer", true},
           Case{"Google SwiftShader", true},
           Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
           Case{"AMD Radeon RX 580 (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
           Case{"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
           // VMware's guest driver: drawn by the host's GPU, although it names LLVM.
           Case{"SVGA3D; build: RELEASE; LLVM;", false},
           // A virtual machine's GPU forwarded to the host's.
           Case{"virgl", false},
           Case{"virgl (AMD Radeon RX 580)", false},
           Case{"", false},
           Case{nullptr, false},
       }) {
    EXPECT_EQ(IsSoftwareRasterizer(c.GlRenderer), c.Software)
        << (c.GlRenderer != nullptr ? c.GlRenderer : "(null)");
  }
}

}  // namespace
}  // namespace ulmix::sdlui
