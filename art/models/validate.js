// Checks every model under assets/models with the Khronos glTF validator; fails on any error.
const fs = require("fs");
const path = require("path");
const validator = require("gltf-validator");

function walk(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
    const p = path.join(dir, e.name);
    return e.isDirectory() ? walk(p) : e.name.endsWith(".glb") ? [p] : [];
  });
}

(async () => {
  const root = process.argv[2];
  let passed = 0;
  let failed = 0;
  for (const file of walk(root).sort()) {
    const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {
      uri: path.basename(file),
      maxIssues: 50,
    });
    const i = report.issues;
    const ok = i.numErrors === 0;
    ok ? passed++ : failed++;
    console.log(`${ok ? "ok  " : "FAIL"} ${path.relative(root, file)}: ${i.numErrors} errors, ${i.numWarnings} warnings`);
    for (const m of i.messages.filter((m) => m.severity === 0)) console.log(`     ${m.code} ${m.pointer || ""} ${m.message}`);
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
})();
