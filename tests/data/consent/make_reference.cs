// Writes the reference consent files of this folder with .NET's own binary formatter, so the
// tests can hold our writer and reader to the real bytes. Made with Debian's mono-devel, which
// the tests never need:
//   mcs -out:Core.SDKBundleLite.exe make_reference.cs && mono Core.SDKBundleLite.exe OUTDIR
// The output name makes the assembly "Core.SDKBundleLite, Version=0.0.0.0".
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class SerializableConsentData
{
    public string applicableLaw = "";
    public string consentStatus = "UNKNOWN";
    public List<string> keys = new List<string>();
    public List<bool> values = new List<bool>();
}

public static class MakeReference
{
    static void Write(string path, string law, string status, string[] keys, bool[] values)
    {
        var data = new SerializableConsentData();
        data.applicableLaw = law;
        data.consentStatus = status;
        foreach (var k in keys) data.keys.Add(k);
        foreach (var v in values) data.values.Add(v);
        using (var stream = File.Create(path))
            new BinaryFormatter().Serialize(stream, data);
    }

    public static void Main(string[] args)
    {
        string dir = args[0];
        Write(Path.Combine(dir, "empty.save"), "", "UNKNOWN", new string[0], new bool[0]);
        Write(Path.Combine(dir, "gdpr-optin.save"), "GDPR", "OPTIN",
              new[] { "Analytics", "AdsMediationModule", "Acquisition" }, new[] { true, true, true });
        Write(Path.Combine(dir, "optout-five.save"), "GDPR", "OPTOUT",
              new[] { "Analytics", "AdsMediationModule", "Acquisition", "Caf\u00e9 \u65e5\u672c", new string('x', 130) },
              new[] { false, true, true, false, true });
        var many = new List<string>();
        var flags = new List<bool>();
        for (int i = 0; i < 513; i++) { many.Add("m" + i); flags.Add(i % 3 == 0); }
        Write(Path.Combine(dir, "many-modules.save"), "CCPA", "UNKNOWN", many.ToArray(), flags.ToArray());
        // Unequal lengths, as a hand-edited or older file might hold them.
        Write(Path.Combine(dir, "unequal-lists.save"), "NONE", "OPTIN", new[] { "Analytics", "Acquisition" }, new[] { true });
    }
}
